#pragma once
// How the program asks the C library to manage its memory.

// The program builds page texts of some hundred kilobytes, one after the
// other, when it generates a site. By default the C library hands blocks of
// that size back to the system when they are freed and maps fresh, zeroed
// pages for the next one; keeping them for reuse makes each page after the
// first cheaper. Called once at start-up, before any thread is started.
void KeepFreedMemoryForReuse();
