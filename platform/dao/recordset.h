// Record sets as the program uses them: table-type sets opened by table name (an index chosen
// by name, Seek, NoMatch) and dynasets opened from SQL texts (a keyset: the row keys are read
// when the set opens, the values when a row is visited). Fields are read and written by
// position. A Recordset is a handle: copies refer to the same set, as object variables did.
#pragma once

#include "platform/dao/schema_def.h"
#include "platform/dao/value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dao {

class RecordsetImpl;

// A snapshot is a read-only copy of its rows, read whole in one pass when it opens. A
// forward-only set is the cheap way to read a result once from start to end: its one statement
// is stepped as MoveNext goes, each field read from the row where it stands, nothing kept; only
// MoveNext, EOF, BOF (true for an empty result), RecordCount (the rows reached so far), the
// fields and Close are offered (the other moves, bookmarks and Requery are 3251, changes 3027);
// at its end, as every set without a current row, its AbsolutePosition is -1.
enum RecordsetType : int {
    dbOpenTable = 1,
    dbOpenDynaset = 2,
    dbOpenSnapshot = 4,
    dbOpenForwardOnly = 8
};
enum class EditMode : int { None = 0, InProgress = 1, Add = 2 };

// Names one row of one record set.
struct Bookmark {
    std::int64_t key = 0;
    friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

class Field {
public:
    std::string name() const;
    int size() const;
    FieldType type() const;
    Value value() const; // during AddNew/Edit: the pending value
    // Only during AddNew or Edit; the value is converted to the column's kind at once.
    void setValue(const Value& v);

private:
    friend class Recordset;
    Field(std::shared_ptr<RecordsetImpl> rs, int index) : rs_(std::move(rs)), index_(index) {}
    std::shared_ptr<RecordsetImpl> rs_;
    int index_;
};

class Recordset {
public:
    Recordset() = default; // refers to no record set: any use is error 91
    explicit Recordset(std::shared_ptr<RecordsetImpl> impl) : impl_(std::move(impl)) {}

    bool isNothing() const { return impl_ == nullptr; }
    // Table-type: the table name as it was opened. Dynaset: the first 256 characters of the SQL.
    std::string name() const;
    RecordsetType type() const;

    int fieldCount() const;
    Field fields(int position) const; // 3265 when out of range

    // Table-type only.
    void setIndex(std::string_view indexName); // 3015 when the table has no such index
    std::string index() const;
    void seek(std::string_view comparison, const std::vector<Value>& key);
    template <typename... V> void seek(std::string_view comparison, const V&... key) {
        seek(comparison, std::vector<Value>{Value(key)...});
    }
    bool noMatch() const;

    bool bof() const;
    bool eof() const;
    // Table-type: the rows of the table. Dynaset: the rows of its keyset, complete from the
    // moment it opens (the keys are read then); rows added through the set count at once.
    long recordCount() const;
    long absolutePosition() const; // -1 without a current row

    Bookmark bookmark() const;
    void setBookmark(const Bookmark& b);
    Bookmark lastModified() const;

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(long rows);

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void deleteRecord(); // the original's Delete
    EditMode editMode() const;

    void requery(); // dynasets: runs the SQL text again; the first row becomes current
    void close();   // closing twice, or after the database closed, does nothing
    bool isOpen() const;

private:
    RecordsetImpl& impl() const;
    std::shared_ptr<RecordsetImpl> impl_;
};

} // namespace dao
