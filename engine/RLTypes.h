/*
 * Declares the engine's shared vocabulary: plain int enumerations, single-bit enumerations with
 * their QFlags sets, two comparable value structs for real bounds and size limits, and the
 * std::function event signatures. The flag operators are declared after the namespace closes.
 * Enumerator values follow declaration order from zero, so code that indexes arrays by them, as
 * the site arranger does with TRLControlAlign, depends on that order.
 */
#pragma once

// The enumerations and small types of the report engine. Sets are QFlags over
// an enumeration of single bits.

#include <QFlags>
#include <QString>

#include <functional>

// A forward declaration is enough, since the events below only take QObject pointers.
class QObject;

namespace rl {

// Band types, in the order in which a page is composed.
enum TRLBandType : int {
    btHeader, btTitle, btColumnHeader, btDetail, btColumnFooter, btSummary, btFooter,
};

// During preparation a report moves from rsPreparing through rsFinishing to rsPrepared. Errors,
// cancellation and a declined BeforePrint return it to rsIdle, and rsIdle is the state that makes
// Preview and Print prepare.
enum TRLReportState : int { rsIdle, rsPreparing, rsFinishing, rsPrepared };

enum TRLRecordAction : int { raUseIt, raIgnoreIt, raUseAndRetain, raBlankAndRetain };

enum TRLRecordRange : int { rrAllRecords, rrCurrentOnly, rrUntilEof, rrNextN };

enum TRLPrintQuality : int { pqFullFeature, pqFixedOnly };

enum TRLFooterMeasuring : int { fmNone, fmAfterHeader, fmBeforeDetail };

enum TRLPageBreaking : int { pbNone, pbBeforePrint, pbAfterPrint };

enum TRLCompletionType : int { ctNone, ctFullPage, ctMaxBands, ctMinBands };

// Bit values, so several options combine in TRLBandOptions.
enum TRLBandOption : unsigned { boOptimisticPageBreak = 0x1 };
Q_DECLARE_FLAGS(TRLBandOptions, TRLBandOption)

enum TRLDetailGridOrganization : int { goInRows, goInColumns };

// Paper sizes; RLPaperTable.h holds each one's dimensions and printer code.
enum TRLPaperSize : int {
    fpA0, fpA1, fpA2, fpA3, fpA4, fpA5, fpA6, fpA7, fpA8, fpA9, fpA10, fpB0, fpB1, fpB2, fpB3, fpB4,
    fpB5, fpB6, fpB7, fpB8, fpB9, fpB10, fpSRA0, fpSRA1, fpSRA2, fpSRA3, fpSRA4, fpRA0, fpRA1,
    fpRA2, fpRA3, fpRA4, fp2A, fp2B, fp4A, fp4B, fp9x11, fp10x11, fp10x14, fp11x17, fp12x11,
    fp15x11, fpA3_Extra, fpA3_Extra_Transverse, fpA3_Transverse, fpA4_Small, fpA4_Extra, fpA4_Plus,
    fpA4_Transverse, fpA5_Extra, fpA5_Transverse, fpA_Plus, fpB4_JIS, fpB5_Extra, fpB5_Transverse,
    fpB6_JIS, fpB_Plus, fpEnv_9, fpEnv_10, fpEnv_11, fpEnv_12, fpEnv_14, fpEnv_B4, fpEnv_B5,
    fpEnv_B6, fpEnv_C0, fpEnv_C1, fpEnv_C2, fpEnv_C3, fpEnv_C4, fpEnv_C5, fpEnv_C5E, fpEnv_C6,
    fpEnv_C65, fpEnv_C7, fpEnv_C8, fpEnv_C9, fpEnv_C10, fpEnv_DL, fpEnv_Invite, fpEnv_Italy,
    fpEnv_Monarch, fpEnv_Personal, fpLetter, fpLegal, fpLedger, fpTabloid, fpExecutive,
    fpFanfold_US, fpComm10E, fpDLE, fpFolio, fpNote, fpPostcard, fpQuarto, fpStatement,
    fpLegal_Extra, fpLegal3, fpLetter_Small, fpLetter_Extra, fpLetter_Extra_Transverse,
    fpLetter_Plus, fpLetter_Transverse, fpP16K, fpP32K, fpP32KBig, fpPEnv_1, fpPEnv_2, fpPEnv_3,
    fpPEnv_4, fpPEnv_5, fpPEnv_6, fpPEnv_7, fpPEnv_8, fpPEnv_9, fpPEnv_10, fpTabloid_Extra,
    fpGerman_Legal_Fanfold, fpGerman_Std_Fanfold, fpJap_DblPostcard, fpJap_Postcard, fpEng_Foolscap,
    fpEng_DoubleFoolscap, fpEng_QuadFoolscap, fpEng_Crown, fpEng_DoubleCrown, fpEng_QuadCrown,
    fpEng_DoubleQuad, fpEng_Post, fpEng_DoublePost, fpEng_DoubleLarge, fpEng_Demy, fpEng_DoubleDemy,
    fpEng_QuadDemy, fpEng_MusicDemy, fpEng_Medium, fpEng_Royal, fpEng_SuperRoyal, fpEng_Elephant,
    // Values follow declaration order, so inserting a size shifts every later one, fpCustom and
    // fpDefault included.
    fpEng_Imperial, fpCustom, fpDefault,
};

enum TRLPageOrientation : int { poPortrait, poLandscape };

enum TRLRealBoundsUnit : int { buNone, buMilimeters, buInches };

// Placement of a control inside its site.
enum TRLControlAlign : int {
    // Each value indexes one of the site arranger's faBottomOnly + 1 lists, so faBottomOnly has to
    // stay last.
    faNone, faLeft, faTop, faRight, faBottom, faLeftMost, faRightMost, faClient,
    // Corners, placed after the edges inside the area the edges leave.
    faLeftTop, faRightTop, faLeftBottom, faRightBottom,
    // Centred in the inner area, either as one group or in equal slots along a side.
    faCenter, faCenterLeft, faCenterTop, faCenterRight, faCenterBottom,
    // Client columns and rows, sharing their length between the corners.
    faClientLeft, faClientTop, faClientRight, faClientBottom,
    // Stretch across the inner area, or snap to one of its sides, keeping the other bounds.
    faHeight, faWidth, faLeftOnly, faRightOnly, faTopOnly, faBottomOnly,
};

// With left and right both set, a child widens as its site widens, and right alone moves it; top
// and bottom act the same way on height.
enum TRLControlAnchor : unsigned { fkLeft = 0x1, fkTop = 0x2, fkRight = 0x4, fkBottom = 0x8 };
Q_DECLARE_FLAGS(TRLControlAnchors, TRLControlAnchor)

enum TRLTextAlignment : int { taLeftJustify, taRightJustify, taCenter, taJustify };

enum TRLTextLayout : int { tlTop, tlCenter, tlBottom, tlJustify };

enum TRLControlBehaviorItem : unsigned { beSiteExpander = 0x1 };
Q_DECLARE_FLAGS(TRLControlBehavior, TRLControlBehaviorItem)

enum TRLHoldStyle : int {
    hsAsColumn, hsHorizontally, hsVertically, hsRelatively, hsCopyWidth, hsCopyHeight, hsCopySize,
};

enum TRLInfoType : int {
    itCarbonCopy, itDate, itDetailCount, itFullDate, itHour, itJunction, itLastPageNumber,
    itMend, itNow, itPageNumber, itPagePreview, itTitle, itRecNo, itCopyNo,
};

enum TRLBorderSides : int { sdCustom, sdNone, sdAll };

enum TRLImageArrange : int { baAligned, baSidebySide, baCenter, baDistributed };

enum TRLDegradeDirection : int { ddNone, ddHorizontal, ddVertical };

enum TRLDrawKind : int { dkRectangle, dkLine, dkTriangle, dkElipse, dkArrow, dkCustom };

// Bits, combined in TRLDrawOptions.
enum TRLDrawOption : unsigned { doKeepAspectRatio = 0x1, doKeepSize = 0x2, doKeepVisible = 0x4 };
Q_DECLARE_FLAGS(TRLDrawOptions, TRLDrawOption)

// Window settings of the preview (TRLPreviewOptions).
enum TRLPreviewOptionsDefaults : int { pdUseDefaults, pdIgnoreDefaults };
enum TRLWindowState : int { wsNormal, wsMinimized, wsMaximized };
enum TRLWindowPosition : int {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
    poMainFormCenter, poOwnerFormCenter,
};
enum TRLFormStyle : int { fsNormal, fsStayOnTop };
// Bits, combined in TRLBorderIcons.
enum TRLBorderIcon : unsigned { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4, biHelp = 0x8 };
Q_DECLARE_FLAGS(TRLBorderIcons, TRLBorderIcon)

// A position and size in real units, kept with the layout; it never moves a
// control.
struct TRLRealBounds {
    TRLRealBoundsUnit usedUnit = buNone;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    // Defaulted equality compares the unit and all four numbers memberwise, using exact double
    // comparison.
    bool operator==(const TRLRealBounds&) const = default;
};

// Size limits of a control in page pixels; 0 means no limit.
struct TRLConstraints {
    int minWidth = 0;
    int maxWidth = 0;
    int minHeight = 0;
    int maxHeight = 0;

    // Memberwise equality over the four limits.
    bool operator==(const TRLConstraints&) const = default;
};

// Events: the sender first, in/out parameters by reference.
using TNotifyEvent = std::function<void(QObject* sender)>;
using TRLBeforePrintEvent = std::function<void(QObject* sender, bool& printIt)>;
using TRLBeforeTextEvent = std::function<void(QObject* sender, QString& text, bool& printIt)>;
using TRLAfterPrintEvent = std::function<void(QObject* sender)>;
using TRLDataCountEvent = std::function<void(QObject* sender, int& dataCount)>;
using TRLNeedDataEvent = std::function<void(QObject* sender, bool& moreData)>;
using TRLDataRecordEvent = std::function<void(QObject* sender, int recNo, int copyNo, bool& eof,
                                              TRLRecordAction& recordAction)>;

}  // namespace rl

// Qt requires these operator declarations at global scope, outside the namespace.
Q_DECLARE_OPERATORS_FOR_FLAGS(rl::TRLBandOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(rl::TRLControlAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(rl::TRLControlBehavior)
Q_DECLARE_OPERATORS_FOR_FLAGS(rl::TRLDrawOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(rl::TRLBorderIcons)
