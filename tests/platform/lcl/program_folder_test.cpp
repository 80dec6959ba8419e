/*
 * Tests folder_of, which keeps a path up to its last slash; a root-level or doubled leading slash
 * leaves "/", and a bare name gives "". It also tests program_folder, which gives the running
 * executable's folder unless set_program_folder overrides it. An empty string is a valid override,
 * and nullopt removes the override.
 */
#include "platform/lcl/program_folder.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace platform;

TEST(ProgramFolder, IsThePathCutBeforeItsLastSlash) {
    struct example {
        std::string path;
        std::string folder;
    };
    const example examples[] = {
        {"/opt/app/prog", "/opt/app"},
        {"/prog", "/"},
        {"", ""},
        {"prog", ""},
        {"/opt/my app/prog name", "/opt/my app"},
        {"/opt/app/", "/opt/app"},
        {"//prog", "/"},
    };
    for (const example& e : examples) {
        EXPECT_EQ(folder_of(e.path), e.folder) << e.path;
    }
}

// Passes only when run as the program_folder_tests binary, by its real absolute path rather than a
// symlink.
TEST(ProgramFolder, IsTheRunningExecutablesFolderUnlessOneIsPutInItsPlace) {
    const std::string path = executable_path();
    ASSERT_FALSE(path.empty());
    const QFileInfo executable(QString::fromStdString(path));
    EXPECT_TRUE(executable.isAbsolute());
    EXPECT_FALSE(executable.isSymLink());
    EXPECT_EQ(executable.fileName().toStdString(), "program_folder_tests");
    EXPECT_EQ(program_folder(), executable.absolutePath().toStdString());

    set_program_folder("/tmp/elsewhere");
    EXPECT_EQ(program_folder(), "/tmp/elsewhere");
    set_program_folder("");
    EXPECT_EQ(program_folder(), "");
    set_program_folder(std::nullopt);
    EXPECT_EQ(program_folder(), executable.absolutePath().toStdString());
}
