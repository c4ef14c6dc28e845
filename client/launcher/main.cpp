#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::fprintf(stderr, "Orvel Lookout: the monitoring client's start-up is not built yet.\n");
    return 0;
}
