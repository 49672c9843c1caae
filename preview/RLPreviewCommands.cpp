/*
 * Keeps one process-wide set of command hooks, created on first use, and turns a title into a
 * proposed save file name by dropping control and path-unsafe characters.
 */
#include "preview/RLPreviewCommands.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace rl {

TRLPreviewCommandHooks& previewCommandHooks()
{
    static TRLPreviewCommandHooks hooks;
    return hooks;
}

QString defaultSaveFileName(const QString& title)
{
    static const QString forbidden = u"\"*/:<>?\\|"_s;
    QString name;
    for (QChar c : title.trimmed())
        if (c.unicode() >= 32 && c.unicode() != 127 && !forbidden.contains(c))
            name.append(c);
    return name.isEmpty() ? QString() : QDir::current().absoluteFilePath(name);
}

}  // namespace rl
