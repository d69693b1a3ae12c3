// The floor for quintaro-replay's start-up: a plain C++ program that reads
// the first line of a file and prints it, and does nothing else.
//
//   plain_reader FILE

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    std::ifstream file(argv[1]);
    std::string line;
    std::getline(file, line);
    std::cout << line << '\n';
    return file.bad() ? 1 : 0;
}
