"""Remakes a generated file only when what it is made from has changed."""

import hashlib
import os
from concurrent.futures import ThreadPoolExecutor


def write_if_changed(path, text):
    """Leaves the file's date alone when it already holds the text, so that nothing recompiles."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def remake(target, inputs, make):
    """Calls make() unless `target` was last made from the same `inputs`, a list of texts or bytes."""
    digest = hashlib.sha256()
    for piece in inputs:
        digest.update(piece if isinstance(piece, bytes) else piece.encode())
    record = target.parent / ".made-from" / target.name
    if target.exists() and record.exists() and record.read_text() == digest.hexdigest():
        return
    record.parent.mkdir(parents=True, exist_ok=True)
    record.unlink(missing_ok=True)
    make()
    record.write_text(digest.hexdigest())


def in_parallel(work, items):
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(work, items))
