// qm310-cli: the profile tool for the terminal; every command lives in src/cli.
#include <iostream>

#include "cli/cli.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// The same bytes as on every other system: no "\r" put in front of each "\n" (an export to
// standard output is a file like any other), and UTF-8 texts shown as such on the console,
// whose code page is put back when the program ends.
class WindowsStreams {
  public:
    WindowsStreams() : consoleCodePage_(GetConsoleOutputCP()) {
        _setmode(_fileno(stdin), _O_BINARY);
        _setmode(_fileno(stdout), _O_BINARY);
        _setmode(_fileno(stderr), _O_BINARY);
        if (consoleCodePage_ != 0) {
            SetConsoleOutputCP(CP_UTF8);
        }
    }
    ~WindowsStreams() {
        if (consoleCodePage_ != 0) {
            std::cout.flush();
            SetConsoleOutputCP(consoleCodePage_);
        }
    }
    WindowsStreams(const WindowsStreams&) = delete;
    WindowsStreams& operator=(const WindowsStreams&) = delete;

  private:
    UINT consoleCodePage_;
};

}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    const WindowsStreams streams;
#endif
    return qm310::cli::runCli(argc, argv, std::cout, std::cerr);
}
