// The benchmarks of brisolde-bench. main.cpp names them, in the order in which they run, with their limits.
#pragma once

namespace benchmark {
class State;
}

namespace bench {

void FieldFrame(benchmark::State& state);
void BattleFrame(benchmark::State& state);
void StatusFrame(benchmark::State& state);
void WorstTapRoute(benchmark::State& state);

}  // namespace bench
