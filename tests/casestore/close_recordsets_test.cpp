// Close_Recordsets: the nineteen closed only when the case's record sets are open, then every
// record set of the main window dropped, the flag left as it was.
#include "casestore/case_store_state.h"
#include "casestore/close_recordsets.h"
#include "tests/app/database_files_support.h"

using namespace testsupport;

TEST(Close_Recordsets, ClosesWhenTheCaseIsOpenAndAlwaysDrops) {
    enum Held { AllNineteen, SomeNothing };
    const struct {
        bool caseOpen;
        Held held;
        int calls;
        bool closed; // the sets are closed, not just dropped
    } cases[] = {
        {true, AllNineteen, 1, true},   // exit with a case loaded
        {false, AllNineteen, 1, false}, // "&Close" cleared the flag first: dropped only
        {false, AllNineteen, 2, false}, // a second call changes nothing
        {true, SomeNothing, 1, true},   // a set that refers to nothing is passed over
        {true, AllNineteen, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.caseOpen << " " << c.held << " " << c.calls);
        DatabaseFolder f;
        f.open();
        core::Program& program = *f.program;
        std::vector<dao::Recordset> copies;
        int i = 0;
        for (dao::Recordset& rs : casestore::state(program).Rs) {
            if (c.held == AllNineteen || i++ % 2 == 0) {
                rs = program.startUp.Db.openRecordset("TblColors", dao::dbOpenTable);
                copies.push_back(rs);
            }
        }
        program.startUp.Rs = program.startUp.Db.openRecordset("TblState", dao::dbOpenTable);
        program.startUp.LookupRs = program.startUp.Db.openRecordset("TblMake", dao::dbOpenTable);
        const dao::Recordset rs = program.startUp.Rs, lookup = program.startUp.LookupRs;
        casestore::state(program).CaseRecordsetsOpen = c.caseOpen;

        for (int call = 0; call < c.calls; ++call)
            casestore::Close_Recordsets(program);

        for (const dao::Recordset& copy : copies)
            EXPECT_EQ(copy.isOpen(), !c.closed);
        for (const dao::Recordset& set : casestore::state(program).Rs)
            EXPECT_TRUE(set.isNothing());
        EXPECT_TRUE(program.startUp.Rs.isNothing());
        EXPECT_TRUE(program.startUp.LookupRs.isNothing());
        EXPECT_TRUE(rs.isOpen()); // dropped, never closed: another holder keeps it
        EXPECT_TRUE(lookup.isOpen());
        EXPECT_EQ(casestore::state(program).CaseRecordsetsOpen, c.caseOpen);
        EXPECT_TRUE(program.startUp.Db.isOpen());
        EXPECT_TRUE(f.host.messages().empty());
        f.host.verify();
    }
}
