#include <fmt/format.h>

#include "tests/server/backend.h"

namespace tests {
namespace {

/// An upload of Ann's save as the game makes it: the revision that it replaces, and who sends it.
struct Upload {
    int64_t replaces = 0;
    std::string device = "phone";
    int64_t number = 1;
    std::string name = "Annville";
    std::string save = R"({"coins": 5, "saveTimeDate": "01/07/2030 09:00:00", "SaveUploads": 1})";
};

class SaveRevisions : public BackendTest {
protected:
    Reply Send(const Upload& upload) {
        return Upsert(ann, "user_saves",
                      {{"user_id", ann.id},
                       {"revision", upload.replaces},
                       {"upload_device", upload.device},
                       {"upload_number", upload.number},
                       {"user_name", upload.name},
                       {"json_data_2", upload.save}});
    }

    /// The stored revision and the name, which tells which upload is stored.
    std::string Stored() { return Sql("select revision || ' ' || user_name from user_saves"); }
};

TEST_F(SaveRevisions, AnUploadReplacesOnlyTheRevisionThatItNames) {
    // After the first upload, which names none, the phone's save is at revision 1 and its upload number is 1.
    const struct {
        const char* what;
        Upload upload;
        int status;  // 0 for a refusal as stale
        const char* stored;
        /// How often it arrives: a copy must get the first one's answer.
        int copies = 1;
    } cases[] = {
        {"the stored revision", {1, "phone", 2, "Next"}, 200, "2 Next"},
        {"the stored revision, from another device", {1, "tablet", 9, "Next"}, 200, "2 Next"},
        {"none, on a stored row", {0, "tablet", 1, "Fresh"}, 0, "1 Annville"},
        {"an older revision, from another device", {0, "tablet", 5, "Stale"}, 0, "1 Annville"},
        {"a later revision than any stored", {4, "tablet", 5, "Ahead"}, 0, "1 Annville"},
        {"the revision before, from the device that stored it unheard", {0, "phone", 2, "Own"}, 200, "2 Own"},
        {"the revision before, from the device that stored it unheard, twice", {0, "phone", 2, "Own"}, 200, "2 Own", 2},
        {"the same upload again", {0, "phone", 1, "Annville"}, 200, "1 Annville"},
        {"an older copy of the file that stored it, numbering its upload as that one",
         {0, "phone", 1, "Annville", R"({"coins": 4, "saveTimeDate": "01/07/2030 09:05:00", "SaveUploads": 1})"},
         0,
         "1 Annville"},
        {"an earlier upload of the device that stored it, arriving late", {0, "phone", 0, "Late"}, 0, "1 Annville"},
    };
    for (const auto& [what, upload, status, stored, copies] : cases) {
        Sql("delete from user_saves");
        EXPECT_EQ(Send({}).Value().at(0)["revision"], 1);
        for (int copy = 1; copy < copies; ++copy) Send(upload);
        const Reply reply = Send(upload);
        if (status == 0) {
            EXPECT_THAT(reply, IsRefused(400, "stale_save")) << what;
        } else {
            EXPECT_EQ(reply.Value().at(0)["revision"], std::stoi(stored)) << what;
        }
        EXPECT_EQ(Stored(), stored) << what;
    }
}

TEST_F(SaveRevisions, AnUploadThatChangesNothingWritesNothing) {
    const std::string later = R"({"coins": 5, "saveTimeDate": "01/07/2030 09:00:35", "SaveUploads": 2,
                                  "SaveUploadsStored": 1, "SaveRevision": 1})";
    const std::string richer = R"({"coins": 6, "saveTimeDate": "01/07/2030 09:00:35", "SaveUploads": 2})";
    const struct {
        const char* what;
        Upload upload;
        int status;  // 0 for a refusal as stale
        const char* stored;
        bool written;
    } cases[] = {
        {"the same save, uploaded later", {1, "phone", 2, "Annville", later}, 200, "1 Annville", false},
        {"the same save, from another device", {1, "tablet", 7, "Annville", later}, 200, "1 Annville", false},
        {"a save that has changed", {1, "phone", 2, "Annville", richer}, 200, "2 Annville", true},
        {"the same save under another name", {1, "phone", 2, "Renamed", later}, 200, "2 Renamed", true},
        {"the same save, naming an older revision", {0, "tablet", 7, "Annville", later}, 0, "1 Annville", false},
    };
    for (const auto& [what, upload, status, stored, written] : cases) {
        Sql("delete from user_saves");
        Send({}).Value();
        const std::string version = Sql("select xmin from user_saves");
        const Reply reply = Send(upload);
        if (status == 0) {
            EXPECT_THAT(reply, IsRefused(400, "stale_save")) << what;
        } else {
            // Answered with the row as it is stored, which the game takes its revision from.
            EXPECT_EQ(reply.Value().at(0)["revision"], std::stoi(stored)) << what;
            EXPECT_EQ(reply.Value().at(0)["user_name"], upload.name) << what;
        }
        EXPECT_EQ(Stored(), stored) << what;
        EXPECT_EQ(Sql("select xmin from user_saves") != version, written) << what;
    }
    // After an upload that was left out, the device's next one names the same revision, and is stored.
    Sql("delete from user_saves");
    Send({}).Value();
    Send({1, "phone", 2, "Annville", later}).Value();
    EXPECT_EQ(Send({1, "phone", 3, "Annville", richer}).Value().at(0)["revision"], 2);
}

// As the game writes a save: every member, in one order, without blanks. What an upload says of itself is set apart
// by the text, and only texts that agree but for it are read as JSON.
TEST_F(SaveRevisions, AChangedSaveIsToldFromAnUnchangedOneByItsText) {
    struct Save {
        std::string time = R"("01/07/2030 09:00:35")";
        int uploads = 2;
        int coins = 5;
        std::string more;
        std::string Text() const {
            return fmt::format(R"({{"saveTimeDate":{},"coins":{},"SaveRevision":{},"SaveUploads":{},)"
                               R"("SaveUploadsStored":{},"gems":[1,2]{}}})",
                               time, coins, uploads - 1, uploads, uploads - 1, more);
        }
    };
    const struct {
        const char* what;
        std::string save;
        bool written;
    } cases[] = {
        {"what it says of itself alone changed", Save{}.Text(), false},
        {"a member added", Save{.more = R"(,"pets":3)"}.Text(), true},
        {"a value changed, as long as before", Save{.coins = 6}.Text(), true},
        {"what it says of itself as it was, and a change",
         Save{.time = R"("01/07/2030 09:00:00")", .uploads = 1, .coins = 6}.Text(), true},
        {"its time with an escape in it", Save{.time = R"("01\/07\/2030 09:00:35")"}.Text(), false},
        {"its time as a value of another kind", Save{.time = "[2030,7,1]"}.Text(), false},
        // Read as JSON, it would be the same save: the text tells it apart, and it is stored.
        {"the same members in another order",
         R"({"coins":5,"saveTimeDate":"01/07/2030 09:00:35","SaveRevision":1,"SaveUploads":2,"SaveUploadsStored":1,)"
         R"("gems":[1,2]})",
         true},
    };
    for (const auto& [what, changed, written] : cases) {
        Sql("delete from user_saves");
        Send({.save = Save{.time = R"("01/07/2030 09:00:00")", .uploads = 1}.Text()}).Value();
        const std::string version = Sql("select xmin from user_saves");
        EXPECT_EQ(Send({.replaces = 1, .number = 2, .save = changed}).Value().at(0)["revision"], written ? 2 : 1)
            << what;
        EXPECT_EQ(Sql("select xmin from user_saves") != version, written) << what;
    }
}

TEST_F(SaveRevisions, OfTwoUploadsThatNameOneRevisionOneIsStored) {
    Send({}).Value();
    const auto upload = [this](int device) {
        return Send({1, device == 0 ? "phone" : "tablet", 2, device == 0 ? "Phone" : "Tablet"});
    };
    const std::vector<Reply> replies = Race("user_saves", 2, upload);
    ASSERT_NE(replies[0].Ok(), replies[1].Ok()) << replies[0] << replies[1];
    const Reply& refused = replies[0].Ok() ? replies[1] : replies[0];
    EXPECT_THAT(refused, IsRefused(400, "stale_save"));
    EXPECT_EQ(Stored(), replies[0].Ok() ? "2 Phone" : "2 Tablet");
}

TEST_F(SaveRevisions, OfTwoFirstUploadsOneIsStored) {
    const auto upload = [this](int device) { return Send({0, device == 0 ? "phone" : "tablet", 1, "First"}); };
    const std::vector<Reply> replies = Race("user_saves", 2, upload);
    EXPECT_NE(replies[0].Ok(), replies[1].Ok()) << replies[0] << replies[1];
    EXPECT_EQ(Stored(), "1 First");
}

TEST_F(SaveRevisions, WritesThatNameNoRevisionAreNotChecked) {
    Send({}).Value();
    Sql("update user_saves set user_name = 'Edited'");
    EXPECT_EQ(Stored(), "1 Edited");
    Upsert(ann, "user_saves", {{"user_id", ann.id}, {"gmail", "ann@example.com"}}).Value();
    EXPECT_EQ(Send({1, "phone", 2, "Next"}).Value().at(0)["revision"], 2);
}

}  // namespace
}  // namespace tests
