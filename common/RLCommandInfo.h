#pragma once

#include "common/RLLanguageTable.h"

#include <QString>

#include <optional>

namespace rl {

// What a command says about itself in one language: its synopsis (the
// arguments after its name) and a description of a few lines.
struct CommandTexts {
    QString synopsis;
    QString description;
};

// The command's texts in the four languages; the message table's language
// picks one.
using CommandInfo = RLLanguageTable<CommandTexts>;

// The command's texts out of a command's own table of texts, which holds
// them as its member `command` beside its other words.
template <class Texts>
CommandInfo commandInfoOf(const RLLanguageTable<Texts>& table)
{
    return {table.portuguese.command, table.english.command, table.french.command, table.spanish.command};
}

// Answers --help (or -h) and --version given as the first argument, on
// standard output, before anything else starts: no display and no tables are
// needed. Returns the exit status when it answered, nothing otherwise. The
// command is named as it was started (argv[0] without its folder).
std::optional<int> answerInfoRequest(int argc, char** argv, const CommandInfo& info);

// Prints "usage: NAME SYNOPSIS" and a hint to --help on standard error, for
// arguments the command cannot use; returns the usage exit status, 2.
int reportUsage(const char* argv0, const CommandInfo& info);

}  // namespace rl
