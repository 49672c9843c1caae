/*
 * Sets up the message table first, then deletes the log beside the executable, ignoring whether
 * one existed.
 */
#include "common/RLUtils.h"

#include "common/RLConsts.h"

#include <QCoreApplication>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace rl {

void initUtilities()
{
    initMessages();
    QFile::remove(QCoreApplication::applicationDirPath() + u"/RAro.log"_s);
}

}  // namespace rl
