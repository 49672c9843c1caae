/*
 * Walks the records a pager prints: with a data source it steps the source's data set, and without
 * one it asks OnNeedData for each record. OnDataRecord rules on each offered record through its
 * record action. FirstRecord offers the first record, NextRecord the following ones, and
 * PrintRecords drives both with one detail row per record. The last action decides whether RecNo
 * advances, CopyNo grows, or the same record is offered again.
 */
#include "engine/RLCustomSkipper.h"

#include "platform/DataSet.h"

namespace rl {

platform::TDataSet* TRLCustomSkipper::DataSet() const
{
    return m_dataSource ? m_dataSource->dataSet() : nullptr;
}

// Moves to the next record of the data set, or asks OnNeedData.
bool TRLCustomSkipper::fetchNext()
{
    if (m_dataSource) {
        platform::TDataSet* data = DataSet();
        if (!data || !data->active())
            return false;
        data->next();
        // The result is true only when next() landed on a record.
        return !data->eof();
    }
    bool more = false;
    if (OnNeedData)
        OnNeedData(this, more);
    return more;
}

bool TRLCustomSkipper::pastRange() const
{
    // With rrNextN and RangeCount 3, RecNo 4 is past the range.
    return m_recordRange == rrNextN && m_recNo > m_rangeCount;
}

void TRLCustomSkipper::offerRecord()
{
    m_recordAction = raUseIt;
    if (OnDataRecord)
        OnDataRecord(this, m_recNo, m_copyNo, m_eof, m_recordAction);
}

void TRLCustomSkipper::FirstRecord()
{
    m_recNo = 1;
    m_copyNo = 1;
    bool hasData = false;
    if (m_dataSource) {
        if (platform::TDataSet* data = DataSet(); data && data->active()) {
            // Other ranges start at the data set's current record; only rrAllRecords rewinds.
            if (m_recordRange == rrAllRecords)
                data->first();
            hasData = !data->eof();
        }
    } else if (OnNeedData) {
        OnNeedData(this, hasData);
    }
    for (;;) {
        m_eof = !hasData || pastRange();
        offerRecord();
        // raIgnoreIt skips the record: another is fetched and offered, and RecNo stays.
        if (m_eof || m_recordAction != raIgnoreIt)
            break;
        hasData = fetchNext();
    }
    m_recordMoved = false;
}

void TRLCustomSkipper::NextRecord()
{
    const TRLRecordAction last = m_recordAction;
    // After raUseAndRetain with CopyNo 2, the same record comes back with CopyNo 3; any other
    // action restarts at 1.
    m_copyNo = last == raUseAndRetain ? m_copyNo + 1 : 1;
    if (last == raUseIt)
        ++m_recNo;
    const bool retained = last == raUseAndRetain || last == raBlankAndRetain;
    bool hasData = retained || fetchNext();
    for (;;) {
        // rrCurrentOnly ends the walk after its first record.
        m_eof = !hasData || m_recordRange == rrCurrentOnly || pastRange();
        offerRecord();
        if (m_eof || m_recordAction != raIgnoreIt)
            break;
        hasData = fetchNext();
    }
    m_recordMoved = true;
}

void TRLCustomSkipper::PrintRecords()
{
    FirstRecord();
    while (!m_eof && !WalkStopped()) {
        m_recordMoved = false;
        PrintDetailRow();
        // PrintDetailRow may step the record itself through NextRecord, which sets RecordMoved;
        // the loop then does not step again.
        if (!m_recordMoved) {
            BeforeNextRecord();
            NextRecord();
        }
    }
}

}  // namespace rl
