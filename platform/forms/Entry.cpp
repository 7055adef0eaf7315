// The process's main: the application object exists before the program's entry
// point runs and is destroyed, windows included, after it returns.

#include "forms/EntryPoint.h"
#include "forms/Forms.h"

int main() {
    int exitCode = 0;
    {
        TApplication application;
        Application = &application;
        exitCode = WinMain(nullptr, nullptr, nullptr, 0);
        application.DestroyForms();
    }
    Application = nullptr;
    return exitCode;
}
