// SPDX-License-Identifier: MIT
#pragma once
// Runs another program in this process's place, the same process with the
// same standard streams, handing on `arguments` (argv, null-terminated) as
// they are: the launcher starts a front end's program so, and whatever that
// program does (its exit status, its signals) is the launcher's own.

// Returns only when the program could not be started: the error number
// (errno's values: ENOENT when nothing is at `path`, EACCES when it may not
// be run, ...), for the launcher to report.
int execProgram(const char* path, char* const arguments[]);
