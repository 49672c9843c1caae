#pragma once

#include "engine/RLCustomPager.h"
#include "platform/DataSet.h"

#include <QPointer>

namespace rl {

// A pager that walks records: of a data source, or asked one by one from
// OnNeedData. RecNo counts the records printed, CopyNo the repeats of one.
class TRLCustomSkipper : public TRLCustomPager {
    Q_OBJECT
public:
    using TRLCustomPager::TRLCustomPager;

    platform::TDataSource* DataSource() const { return m_dataSource; }
    void SetDataSource(platform::TDataSource* value) { m_dataSource = value; }
    TRLRecordRange RecordRange() const { return m_recordRange; }
    void SetRecordRange(TRLRecordRange value) { m_recordRange = value; }
    int RangeCount() const { return m_rangeCount; }
    void SetRangeCount(int value) { m_rangeCount = value; }

    TRLNeedDataEvent OnNeedData;
    TRLDataRecordEvent OnDataRecord;

    TRLControlRoles Roles() const override { return crSite | crPager | crSkipper; }
    TRLRecordAction RecordAction() const override { return m_recordAction; }

    int RecNo() const override { return m_recNo; }
    int CopyNo() const override { return m_copyNo; }
    bool Eof() const { return m_eof; }
    bool RecordMoved() const { return m_recordMoved; }
    void SetRecordMoved(bool value) { m_recordMoved = value; }

    // The data set of the data source, when both exist.
    platform::TDataSet* DataSet() const;

    void FirstRecord();
    void NextRecord();

protected:
    // The record walk: one detail row per record.
    void PrintRecords() override;
    // A report stops its walk when cancelled, and steps its progress before
    // each next record.
    virtual bool WalkStopped() const { return false; }
    virtual void BeforeNextRecord() {}

private:
    bool fetchNext();
    bool pastRange() const;
    void offerRecord();

    QPointer<platform::TDataSource> m_dataSource;
    TRLRecordRange m_recordRange = rrAllRecords;
    int m_rangeCount = 0;
    int m_recNo = 0;
    int m_copyNo = 0;
    bool m_eof = true;
    bool m_recordMoved = false;
    TRLRecordAction m_recordAction = raUseIt;
};

}  // namespace rl
