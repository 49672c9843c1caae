#include "engine/RLPaperTable.h"

#include <array>
#include <cmath>

namespace rl {

namespace {

// Indexed by TRLPaperSize. fpCustom's size comes from the page setup; fpDefault
// stands for whatever paper the printer holds.
constexpr std::array<TRLPaperInfo, kPaperSizeCount> kPapers{{
    {841, 1189, 0},  // fpA0
    {594, 841, 0},  // fpA1
    {420, 594, 66},  // fpA2
    {297, 420, 8},  // fpA3
    {210, 297, 9},  // fpA4
    {148, 210, 11},  // fpA5
    {105, 148, 70},  // fpA6
    {74, 105, 0},  // fpA7
    {52, 74, 0},  // fpA8
    {37, 52, 0},  // fpA9
    {26, 37, 0},  // fpA10
    {1000, 1414, 0},  // fpB0
    {707, 1000, 0},  // fpB1
    {500, 707, 0},  // fpB2
    {353, 500, 0},  // fpB3
    {250, 353, 12},  // fpB4
    {176, 250, 13},  // fpB5
    {125, 176, 88},  // fpB6
    {88, 125, 0},  // fpB7
    {62, 88, 0},  // fpB8
    {44, 62, 0},  // fpB9
    {31, 44, 0},  // fpB10
    {900, 1280, 0},  // fpSRA0
    {640, 900, 0},  // fpSRA1
    {450, 640, 0},  // fpSRA2
    {320, 450, 0},  // fpSRA3
    {225, 320, 0},  // fpSRA4
    {860, 1220, 0},  // fpRA0
    {610, 860, 0},  // fpRA1
    {430, 610, 0},  // fpRA2
    {305, 430, 0},  // fpRA3
    {215, 305, 0},  // fpRA4
    {1189, 1682, 0},  // fp2A
    {1414, 2000, 0},  // fp2B
    {1682, 2378, 0},  // fp4A
    {2000, 2828, 0},  // fp4B
    {228.6, 279.4, 44},  // fp9x11
    {254, 279.4, 45},  // fp10x11
    {254, 355.6, 16},  // fp10x14
    {279.4, 431.8, 17},  // fp11x17
    {304.8, 279.4, 90},  // fp12x11
    {381, 279.4, 46},  // fp15x11
    {322.44, 445.2, 63},  // fpA3_Extra
    {322, 445, 68},  // fpA3_Extra_Transverse
    {297, 420, 67},  // fpA3_Transverse
    {210, 297, 10},  // fpA4_Small
    {235.3, 322.44, 53},  // fpA4_Extra
    {210, 330, 60},  // fpA4_Plus
    {210, 297, 55},  // fpA4_Transverse
    {174, 235, 64},  // fpA5_Extra
    {148, 210, 61},  // fpA5_Transverse
    {227, 356, 57},  // fpA_Plus
    {250, 354, 0},  // fpB4_JIS
    {201, 276, 65},  // fpB5_Extra
    {182, 257, 62},  // fpB5_Transverse
    {128, 182, 88},  // fpB6_JIS
    {305, 487, 58},  // fpB_Plus
    {76.2, 203.2, 19},  // fpEnv_9
    {101.6, 228.6, 20},  // fpEnv_10
    {101.6, 254, 21},  // fpEnv_11
    {101.6, 279.4, 22},  // fpEnv_12
    {127, 279.4, 23},  // fpEnv_14
    {250, 353, 33},  // fpEnv_B4
    {176, 250, 34},  // fpEnv_B5
    {176, 125, 35},  // fpEnv_B6
    {917, 1297, 0},  // fpEnv_C0
    {648, 917, 0},  // fpEnv_C1
    {458, 648, 0},  // fpEnv_C2
    {324, 458, 29},  // fpEnv_C3
    {229, 324, 30},  // fpEnv_C4
    {162, 229, 28},  // fpEnv_C5
    {163, 229, 0},  // fpEnv_C5E
    {114, 162, 31},  // fpEnv_C6
    {114, 229, 32},  // fpEnv_C65
    {81, 114, 0},  // fpEnv_C7
    {57, 81, 0},  // fpEnv_C8
    {40, 57, 0},  // fpEnv_C9
    {28, 40, 0},  // fpEnv_C10
    {110, 220, 27},  // fpEnv_DL
    {220, 220, 47},  // fpEnv_Invite
    {110, 230, 36},  // fpEnv_Italy
    {98.43, 190.5, 37},  // fpEnv_Monarch
    {76.2, 152.4, 38},  // fpEnv_Personal
    {215.9, 279.4, 1},  // fpLetter
    {215.9, 355.6, 5},  // fpLegal
    {431.8, 279, 4},  // fpLedger
    {279, 431.8, 3},  // fpTabloid
    {190.5, 254, 7},  // fpExecutive
    {355.6, 279.4, 39},  // fpFanfold_US
    {105, 241, 0},  // fpComm10E
    {110, 220, 0},  // fpDLE
    {215.9, 330.2, 14},  // fpFolio
    {304.8, 279.4, 18},  // fpNote
    {100, 148, 0},  // fpPostcard
    {215, 275, 15},  // fpQuarto
    {139.7, 215.9, 6},  // fpStatement
    {241.3, 381, 51},  // fpLegal_Extra
    {215.9, 330.2, 0},  // fpLegal3
    {304.8, 279.4, 2},  // fpLetter_Small
    {241.3, 304.8, 50},  // fpLetter_Extra
    {241.3, 304.8, 56},  // fpLetter_Extra_Transverse
    {215.9, 322.33, 59},  // fpLetter_Plus
    {215.9, 279.4, 54},  // fpLetter_Transverse
    {146, 215, 93},  // fpP16K
    {97, 151, 94},  // fpP32K
    {97, 151, 95},  // fpP32KBig
    {102, 165, 96},  // fpPEnv_1
    {102, 176, 97},  // fpPEnv_2
    {125, 176, 98},  // fpPEnv_3
    {110, 208, 99},  // fpPEnv_4
    {110, 220, 100},  // fpPEnv_5
    {120, 230, 101},  // fpPEnv_6
    {160, 230, 102},  // fpPEnv_7
    {120, 309, 103},  // fpPEnv_8
    {229, 324, 104},  // fpPEnv_9
    {324, 458, 105},  // fpPEnv_10
    {296.93, 457.2, 52},  // fpTabloid_Extra
    {203.2, 330.2, 41},  // fpGerman_Legal_Fanfold
    {203.2, 304.8, 40},  // fpGerman_Std_Fanfold
    {200, 148, 69},  // fpJap_DblPostcard
    {100, 148, 43},  // fpJap_Postcard
    {419, 336, 0},  // fpEng_Foolscap
    {685.8, 431.8, 0},  // fpEng_DoubleFoolscap
    {863.6, 685.8, 0},  // fpEng_QuadFoolscap
    {508, 381, 0},  // fpEng_Crown
    {762, 508, 0},  // fpEng_DoubleCrown
    {1016, 762, 0},  // fpEng_QuadCrown
    {1524, 1016, 0},  // fpEng_DoubleQuad
    {488.95, 393.7, 0},  // fpEng_Post
    {800.1, 495.3, 0},  // fpEng_DoublePost
    {838.2, 533.4, 0},  // fpEng_DoubleLarge
    {571.5, 444.5, 0},  // fpEng_Demy
    {889, 571.5, 0},  // fpEng_DoubleDemy
    {1143, 889, 0},  // fpEng_QuadDemy
    {508, 393.7, 0},  // fpEng_MusicDemy
    {584.2, 457.2, 0},  // fpEng_Medium
    {634, 507, 0},  // fpEng_Royal
    {698.5, 520.7, 0},  // fpEng_SuperRoyal
    {711.2, 584.2, 0},  // fpEng_Elephant
    {761, 559, 0},  // fpEng_Imperial
    {0, 0, 256},  // fpCustom
    {-1, -1, -1},  // fpDefault
}};

}  // namespace

const TRLPaperInfo& paperInfo(TRLPaperSize size)
{
    return kPapers.at(static_cast<std::size_t>(size));
}

TRLPaperSize paperSizeBySize(double width, double height)
{
    if (width < 0 || height < 0)
        return fpDefault;
    constexpr double kTolerance = 0.01;
    TRLPaperSize best = fpCustom;
    double bestDistance = kTolerance;
    for (int i = 0; i < kPaperSizeCount; ++i) {
        const TRLPaperInfo& paper = kPapers[static_cast<std::size_t>(i)];
        if (i == fpCustom || paper.printerCode <= 0)
            continue;
        const double distance = std::abs(width - paper.width) + std::abs(height - paper.height);
        if (distance < bestDistance) {
            best = static_cast<TRLPaperSize>(i);
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace rl
