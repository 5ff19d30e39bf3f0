#pragma once

// The effects library's small owning text. The empty text is stored as null: setting an empty
// text frees the buffer.
class MyString {
  public:
    MyString() : text(nullptr) {}
    explicit MyString(char c);
    MyString(const char* s) : text(nullptr) { Set(s); }
    MyString(const MyString& s) : text(nullptr) { Set(s); }
    MyString& operator=(const MyString& s) {
        if (this != &s) Set(s);
        return *this;
    }
    ~MyString() { Reset(); }

    bool Set(const char* s);
    bool Set(const MyString& s);
    void Reset();
    MyString& operator+=(const MyString& s);
    // printf-style; the result is cut to 4095 characters.
    bool Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const char* GetText() const { return text; }
    // The text, or "" for the empty string.
    const char* c_str() const { return text ? text : ""; }
    int Length() const;
    // 0 when equal; a null or empty text on either side counts as the empty text.
    int Compare(const MyString& s) const { return Compare(s.text); }
    int Compare(const char* s) const;
    int CompareNoCase(const MyString& s) const { return CompareNoCase(s.text); }
    int CompareNoCase(const char* s) const;
    // Gestalt similarity in percent (0-100).
    int FuzzyCompare(const MyString& s) const;
    char GetAt(int pos) const;
    void SetAt(char c, int pos);

    // end -1 means the last character; -1 when there is no match.
    int Find(char c, int start = 0, int end = -1) const;
    int FindFirstNotOf(char c, int start = 0, int end = -1) const;
    int Find(const MyString& s, int start = 0, int end = -1) const;
    int ReverseFind(char c) const;
    int GetEndOfLine(int pos) const { return Find('\n', pos, -1); }
    int NextLine(int pos) const;

    void ToUpper();
    void ToLower();
    int Replace(char from, char to);

    MyString Mid(int pos, int count = -1) const;
    MyString Left(int count) const { return Mid(0, count); }
    MyString Right(int count) const;

    bool IsDecimal(int* out = nullptr) const;
    int ToDecimal() const;
    bool IsFloat(float* out = nullptr) const;
    float ToFloat() const;
    bool IsBool() const;
    bool ToBool() const;
    void FromBool(bool b) { Set(b ? "true" : "false"); }
    bool Extract(float& value, int pos) const;
    bool Extract(int& value, int pos) const;

    // Splits at spaces: a null cursor starts at the beginning. False (with out empty and the
    // cursor null) when no parameter is left.
    bool GetParameter(MyString& out, char*& cursor) const;
    int NbParams() const;

  private:
    char* text;
};

// Sorts an array of `count` MyString (each `size` bytes apart) by strcmp of their texts.
// True when both count and items are non-zero.
bool SortMyStrings(int count, void* items, int size);
