#include "common/RLUtils.h"

#include <QCoreApplication>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace rl {

void initUtilities()
{
    QFile::remove(QCoreApplication::applicationDirPath() + u"/RAro.log"_s);
}

}  // namespace rl
