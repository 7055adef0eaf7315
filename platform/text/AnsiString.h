#pragma once
// Text as the programs see it: UTF-8 bytes, equal byte for byte and ordered
// ordinally on unsigned bytes (so the order is that of code points: capitals,
// then small letters, then accented letters).

#include <compare>
#include <string>
#include <string_view>

class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* text) : bytes_(text ? text : "") {}
    AnsiString(std::string text) : bytes_(std::move(text)) {}
    AnsiString(std::string_view text) : bytes_(text) {}
    // An integer's decimal digits, as IntToStr gives them. Explicit, so that a
    // number is never compared or joined as text by accident.
    explicit AnsiString(int value);

    const std::string& str() const { return bytes_; }
    const char* c_str() const { return bytes_.c_str(); }
    int Length() const { return static_cast<int>(bytes_.size()); }
    bool IsEmpty() const { return bytes_.empty(); }

    AnsiString& operator+=(const AnsiString& other) {
        bytes_ += other.bytes_;
        return *this;
    }
    friend AnsiString operator+(AnsiString left, const AnsiString& right) { return left += right; }
    friend AnsiString operator+(const char* left, const AnsiString& right) {
        return AnsiString(left) += right;
    }

    friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.bytes_ == b.bytes_; }
    friend std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b);

private:
    std::string bytes_;
};

// For test failure messages and diagnostics.
std::ostream& operator<<(std::ostream& out, const AnsiString& text);
