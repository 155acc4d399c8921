#pragma once
// The knowledge manager: the grids of the knowledge window (the types and
// the elements of the current type, with the element columns named after
// the type's fields), the fields of the type being edited, and the saves
// and deletes of types, fields, values and elements. Made by the main
// window first among its managers. No widgets: the knowledge window
// reloads the elements when its type grid moves to another row.

#include "modCustomerGridList.h"
#include "zorOutcome.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

class TIniManager;
class TModuleKnowledgeManager;

// The grids are the program's generic grid list.
using TKnowGridList = TCustomerGridList;

// A field of the type being edited. Id 0: not stored yet.
struct TKnowField {
    qint32 Id = 0;
    QString FieldName;
    bool Deleted = false; // removed in the type window, removed on the server at the save
    bool Active = true;
    bool IsAddress = false;
};

// A row of the type grid.
struct TKnowType {
    qint32 Id = 0;
    QString Name;
    qint32 DescriptionFieldId = 0; // the type's description field (it has one even when unused)
    bool HasDescription = false;
};

// One value of an element: its field, its stored row (0: none yet), its text.
struct TKnowValue {
    qint32 FieldId = 0;
    qint32 ValueId = 0;
    QString Text;
};

// An element as the element window edits it. Slot n holds the value of
// the n-th field of the type; a slot without a field has FieldId 0.
struct TKnowElement {
    static constexpr int SlotCount = 5;
    qint32 TypeId = 0;
    qint32 Number = 0; // 0: a new element
    TKnowValue Description;
    std::array<TKnowValue, SlotCount> Slots;
};

// A column of the element grid (same index as the grid list's column).
struct TKnowColumn {
    QString Name;    // the query's column name
    QString Caption; // the field name, empty for a hidden column
    bool Visible = false;
    bool IsDescription = false;
};

class TKnowledgeManager {
public:
    static constexpr int MaxFields = 5;
    static constexpr int TypeNameLength = 30;
    static constexpr int FieldNameLength = 30;
    static constexpr int ValueLength = 255;
    static constexpr int SearchLength = 30;
    // Shown element columns are this many characters wide.
    static constexpr int ColumnWidthChars = 20;
    // The name the server gives every description field.
    static QString DescriptionFieldName() { return QStringLiteral("Opis"); }

    explicit TKnowledgeManager(TModuleKnowledgeManager &module, TIniManager *settings = nullptr);
    ~TKnowledgeManager();
    TKnowledgeManager(const TKnowledgeManager &) = delete;
    TKnowledgeManager &operator=(const TKnowledgeManager &) = delete;

    TModuleKnowledgeManager &Module() const { return *FModule; }
    TIniManager *Settings = nullptr;

    // --- The fields of the type being edited (the type and field windows).
    QList<TKnowField> TypeFields;
    // Rebuilds TypeFields from the server in slot order; false (and the
    // list empty) when the read failed.
    bool LoadTypeFields(qint32 typeId);
    // The fields the type window lists: active and not removed.
    int ListedFieldCount() const;
    // False when another active, not removed field of TypeFields than the
    // one at fieldIndex (-1: a new field) is the address field.
    bool CanBeAddressField(int fieldIndex) const;
    // The index of a field, other than exceptIndex and not removed, named
    // like name without regard to letter case; -1 when none.
    int FieldNamed(const QString &name, int exceptIndex) const;
    // The order SaveKnowType sends TypeFields in: removed fields first, then
    // stored fields that lose or lack the address flag, then the rest in
    // list order (new fields keep their order, so their slots too).
    QList<int> FieldSaveOrder() const;

    // --- Saves and deletes (TransKnowledgeManager)
    // The type with its description field and every entry of TypeFields in
    // one transaction: Ok with the id, DuplicateName, Refused (blank name,
    // a sixth field, a second address field), NotFound or the failure.
    // LastSavedKnowTypeId is the server's answer (the id, -1 for an existing
    // name, 0 for a failure).
    TOutcome SaveKnowType(qint32 typeId, bool hasDescription, const QString &name);
    // Ok, InUse (the type still has elements), NotFound or the failure.
    TOutcome DeleteKnowType(qint32 id);
    // One value on its own: Ok with the value id; elementNumber goes in
    // (0: a new element) and comes back as the server's element number.
    TOutcome SaveKnowValue(qint32 valueId, qint32 fieldId, const QString &text, qint32 &elementNumber);
    // The element in one transaction: its description first (it gives a new
    // element its number), then the five slots in order (slots without a
    // field store nothing). Ok with the element number, which also goes to
    // LastElementNumber; any failure leaves nothing stored.
    TOutcome SaveKnowElement(const TKnowElement &element);
    // Ok, NotFound or the failure.
    TOutcome DeleteKnowElement(qint32 number);

    qint32 LastSavedKnowTypeId = 0;
    qint32 LastElementNumber = 0;

    // --- The grids of the knowledge window, each on its own transaction.
    // A failed read empties its grid and answers false.
    bool LoadKnowTypes(const QString &text = QString());
    // The elements of a type (those matching text when not empty) and the
    // element columns: the id columns and NUMER hidden, each value column
    // shown under its field name, hidden when the name is empty.
    bool LoadKnowElements(qint32 typeId, const QString &text = QString());
    void CloseKnowTypes();
    void CloseKnowElements();
    TKnowGridList *TypeList() const { return FTypeList.get(); }
    TKnowGridList *ElementList() const { return FElementList.get(); }
    const QList<TKnowColumn> &ElementColumns() const { return FElementColumns; }
    // The type the element grid was loaded for.
    qint32 ElementsTypeId() const { return FElementsTypeId; }

    // Rows of the grids (a default value out of range) and back.
    TKnowType TypeAt(int row) const;
    int RowOfType(qint32 typeId) const;
    TKnowElement ElementAt(int row) const;
    int RowOfElement(qint32 number) const;

    // The grid columns that identify a row.
    static QString TypeKeyColumn() { return QStringLiteral("ID_TYP"); }
    static QString ElementKeyColumn() { return QStringLiteral("NUMER"); }

private:
    bool ReadElementColumns(qint32 typeId);
    static TOutcome RefusalOf(TOutcome o);

    TModuleKnowledgeManager *FModule;
    std::unique_ptr<TKnowGridList> FTypeList;
    std::unique_ptr<TKnowGridList> FElementList;
    QList<TKnowColumn> FElementColumns;
    qint32 FElementsTypeId = 0;
};
