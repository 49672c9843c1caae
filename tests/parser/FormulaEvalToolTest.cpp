#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace rl {
namespace {

// The program as a user runs it: formulas on standard input, one line out
// for each line in, variables kept from one line to the next.
TEST(FormulaEvalTool, PrintsOneLinePerFormula)
{
    QProcess tool;
    tool.start(QString::fromUtf8(RL_FORMULA_EVAL), {});
    ASSERT_TRUE(tool.waitForStarted());
    tool.write("rate := 0.1\n"
               "\n"
               "1000 * rate + 1\n"
               "rate > 1\n"
               "null\n"
               "'Pre\xc3\xa7o: ' + '12'\n"
               "1 / 3\n"
               "1e20\n"
               "nada\n"
               "begin end\n"
               "7 \\ 0\n");
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished());
    EXPECT_EQ(tool.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n');
    EXPECT_EQ(lines, (QStringList{u"0.1"_s, u""_s, u"101"_s, u"False"_s, u"Null"_s,
                                  u"Pre\u00e7o: 12"_s,
                                  u"0.3333333333333333"_s, u"1e+20"_s,
                                  u"error: Undefined identifier \"nada\""_s, u""_s,
                                  u"error: Floating point division by zero"_s, u""_s}));
}

}  // namespace
}  // namespace rl
