#pragma once

class CBChrWork;

// One frame of the behaviour routine that the work's algo number names (data/Algo.h); nothing for any other number.
// A routine keeps all its state in its own work and ends by deleting it.
void RunRoutine(CBChrWork& work);
