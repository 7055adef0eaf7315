#pragma once
// The program's entry point, which the shell defines. The platform's own main
// creates the application object, calls it, and destroys the application
// (windows included) once it has returned.

struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using LPSTR = char*;

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showMode);
