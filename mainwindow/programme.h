// The program's start: what the program does before its message loop. main()
// and the tests both call it.
#pragma once

// Sets the application title, creates the main window, then the action editor.
void kinovar_demarrer();
