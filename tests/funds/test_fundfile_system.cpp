// The fund file against the system: a save killed at any moment leaves the file whole (byte for
// byte the old or the new one), and names that are no fund file are refused at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "fund_fixture.h"
#include "funds/fundfile.h"
#include "networth/netfile.h"
#include "support/text.h"

namespace {

namespace fs = std::filesystem;

using testtext::fileBytes;

// 1000 records over two funds, in the session's store; `version` changes every record's
// shares.
std::string thousandRecordFile(FundSession& session, int version) {
    session = FundSession{};
    FundStore& store = session.store;
    const int bonds = store.addFund("Canadian Bond Fund");
    const int growth = store.addFund("Growth, Class A");
    for (int r = 1; r <= kMaxRecords; ++r)
        fundtest::addRecord(store, r % 2 ? bonds : growth, "B", "03/15/1994", 10 + r * 0.01,
                            100 + version + r * 0.5);
    return formatFundFile(store);
}

TEST(FundFileCrash, AKilledSaveLeavesTheOldOrTheNewFile) {
    FundSession session;
    const std::string versions[] = {thousandRecordFile(session, 1), thousandRecordFile(session, 2)};
    ASSERT_NE(versions[0], versions[1]);
    const fs::path dir =
        fs::temp_directory_path() / ("thrivane_crash_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "FUNDS.TVS";
    std::ofstream(file, std::ios::binary) << versions[0];

    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> moment(1, 40);
    int kills = 0, old = 0, fresh = 0, temporaries = 0;
    for (int round = 0; round < 100; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            // Saves the two versions in turn until it is killed.
            for (int n = 0;; ++n) {
                readFundFile(session.store, versions[n % 2]);
                writeStoreToFile(session, fundtest::fileAt(file.string()));
            }
        }
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
        ++kills;
        const std::string onDisk = fileBytes(file);
        const bool isOld = onDisk == versions[0], isNew = onDisk == versions[1];
        ASSERT_TRUE(isOld || isNew) << "round " << round << ": " << onDisk.size() << " bytes";
        old += isOld;
        fresh += isNew;
        // A kill between creating and renaming the temporary leaves it, under our own name.
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path() == file) continue;
            EXPECT_EQ(entry.path().filename().string().rfind(".FUNDS.TVS.thrivane-", 0), 0u)
                << entry.path();
            fs::remove(entry.path());
            ++temporaries;
        }
    }
    std::printf("[ crash    ] %d kills: %d left the old file, %d the new, %d a temporary\n", kills,
                old, fresh, temporaries);
    EXPECT_EQ(readStoreFromFile(session, fundtest::fileAt(file.string())), LoadResult::Loaded);
    EXPECT_EQ(session.store.RecCount, kMaxRecords);
    fs::remove_all(dir);
    resetState();
}

// Load and save of both file kinds on what is no plain file: refused at once, the memory kept.
TEST(FileKindsOnTheSystem, NonFilesAndProtectedFilesAreRefused) {
    resetState();
    const fs::path dir =
        fs::temp_directory_path() / ("thrivane_kinds_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "FIFO.TVS").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "ZERO.TVS");
    FundSession session;
    const std::string held = thousandRecordFile(session, 1);
    const std::string folder = dir.string() + "/";
    NetStatement statement;
    for (const char* name : {"FIFO.TVS", "ZERO.TVS"}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(readStoreFromFile(session, {folder, name}), LoadResult::Failed) << name;
        EXPECT_FALSE(LoadNetFile(statement, {folder, name})) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << name;
        EXPECT_EQ(formatFundFile(session.store), held) << name << " changed the records in memory";
    }
    std::ofstream(dir / "LOCKED.TVS", std::ios::binary) << "old";
    fs::permissions(dir / "LOCKED.TVS", fs::perms::owner_read);
    session.FileChanged = true;
    EXPECT_FALSE(writeStoreToFile(session, fundtest::fileAt((dir / "LOCKED.TVS").string())));
    EXPECT_FALSE(SaveNetFile(statement, {folder, "LOCKED.TVS"}));
    EXPECT_EQ(fileBytes(dir / "LOCKED.TVS"), "old");
    EXPECT_TRUE(session.FileChanged) << "a failed save keeps the records unsaved";

    fs::create_directory(dir / "real");
    std::ofstream(dir / "real" / "MINE.TVS", std::ios::binary) << "old";
    fs::create_symlink(dir / "real" / "MINE.TVS", dir / "MINE.TVS");
    EXPECT_TRUE(writeStoreToFile(session, fundtest::fileAt((dir / "MINE.TVS").string())));
    EXPECT_TRUE(fs::is_symlink(dir / "MINE.TVS"));
    EXPECT_EQ(fileBytes(dir / "real" / "MINE.TVS"), held);
    fs::remove_all(dir);
    resetState();
}

}  // namespace
