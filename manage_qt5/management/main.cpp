#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::fprintf(stderr, "management: the program's start-up is not built yet.\n");
    return 0;
}
