// The data folder's lock: one holder at a time, and a folder that cannot take the lock file is
// told apart from one that another holder has.
#include "core/platform/FolderLock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using Result = platform::FolderLock::Result;

namespace {

std::filesystem::path lockFileIn(const QTemporaryDir &folder) {
    return std::filesystem::path(folder.path().toStdString()) / ".norvane.lock";
}

} // namespace

TEST(FolderLock, OneHolderAtATimeAndTheFileStays) {
    QTemporaryDir folder;
    const std::filesystem::path lockFile = lockFileIn(folder);
    platform::FolderLock first, second;
    ASSERT_EQ(first.take(lockFile), Result::Taken);
    EXPECT_TRUE(first.held());
    // Another open of the same file, as a second process would make it.
    EXPECT_EQ(second.take(lockFile), Result::HeldElsewhere);
    EXPECT_FALSE(second.held());
    first.release();
    EXPECT_FALSE(first.held());
    EXPECT_TRUE(std::filesystem::exists(lockFile)) << "a new file of the same name would be a second lock";
    EXPECT_EQ(second.take(lockFile), Result::Taken);
}

TEST(FolderLock, AFolderThatCannotHoldTheFileIsUnavailable) {
    QTemporaryDir folder;
    platform::FolderLock lock;
    EXPECT_EQ(lock.take(lockFileIn(folder).parent_path() / "missing" / ".norvane.lock"), Result::Unavailable);
    EXPECT_EQ(lock.take("/proc/.norvane.lock"), Result::Unavailable) << "nobody may create files here";
    EXPECT_FALSE(lock.held());
}
