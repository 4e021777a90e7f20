// What every benchmark program shares beyond its data: the guard that ends it
// when something comes up that it did not script, and the quick pass.
//
// The guard is in place before main runs (benchlauf.cpp is linked into every
// benchmark): a message box, input box or other dialog without a scripted
// answer, and a run-time error that nothing trapped, end the program at once
// with exit code 1 and a line "bench failure: ..." on stderr naming it, so no
// figure is printed over an error path. The offscreen platform's notices that
// it cannot do what a window asks of a real screen are dropped; every other
// Qt message passes. The settings and runtime folders are temporary folders
// of the program's own, never the user's.
#pragma once

#include <QString>

namespace benchlauf {

// Ends the benchmark as the guard does, naming `was`: the road its figure
// names was not taken (a check of its result failed).
[[noreturn]] void fehlschlag(const QString &was);

// True in the quick pass (the environment variable VELMORA_BENCH_SCHNELL set
// to 1, as `scripts/bench --schnell` does): each benchmark runs every road
// once on a small data set, to show that it still runs; its figures mean
// nothing then.
bool schnell();

// True in the full run's first pass (VELMORA_BENCH_VORBAU set to 1, as
// `scripts/bench` does): the benchmarks run all at once, each on its full
// data set but every road once, so that the installations they build are
// kept for the timed pass (benchdaten.h); their figures are dropped.
bool vorbau();

// `voll` in the full run, `klein` in the quick pass: data set sizes.
int umfang(int voll, int klein);

// The number of timed runs: `voll` in the full run, 1 in the quick pass and
// in the first pass.
int laeufe(int voll);

} // namespace benchlauf
