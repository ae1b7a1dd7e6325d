// The test program's operator new, which can be told to fail: the n-th
// allocation a thread makes from a given moment throws std::bad_alloc, as
// when the memory runs out there; or the process is left so many bytes, and
// every allocation of any thread beyond them fails, as when the memory has
// run out. Every other allocation is an ordinary one.
#pragma once

namespace failing_new {

// The n-th allocation of the calling thread from now on fails (n >= 1), once;
// 0 withdraws it.
void FailNthHere(long n);
// From now on the process has bytes left: an allocation succeeds while the
// bytes the allocations since take (as the heap counts them) less those freed
// since stay within them.
void LeaveBytes(long bytes);
// Withdraws every failure still waiting, on every thread, and the bytes left.
void FailNone();
// How many failures were thrown since the program started.
long FailuresThrown();
// The allocations the calling thread made since its last FailNthHere.
long AllocationsHere();

}  // namespace failing_new
