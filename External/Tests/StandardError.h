#pragma once

// What the code under test writes to standard error, for tests.

#include <cstdio>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace external::testing {

// Sends standard error to a temporary file from construction until text() is called.
class CapturedStandardError {
public:
    CapturedStandardError() : file_(std::tmpfile()), saved_(::dup(STDERR_FILENO))
    {
        if (!file_ || saved_ < 0)
            throw std::runtime_error("standard error cannot be captured");
        std::fflush(stderr);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~CapturedStandardError()
    {
        restore();
        if (file_)
            std::fclose(file_);
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    // Everything written since construction; standard error is itself again.
    std::string text()
    {
        restore();
        std::string out;
        std::rewind(file_);
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_))
            out.push_back(static_cast<char>(c));
        return out;
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }

    std::FILE* file_;
    int saved_;
};

} // namespace external::testing
