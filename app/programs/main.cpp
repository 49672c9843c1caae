#include "app/MainRoutine.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    return rl::app::runMainRoutine(rl::app::platformStartUpActions(), rl::app::shopDatabaseFolder);
}
