#pragma once
// Knowledge types written in a short notation for the knowledge suites.
//
// A field list is a comma-separated list of names; "*" after a name marks
// the address field: "Ulica*,Telefon".
// An edit of a type window's fields is a space-separated list of steps
// applied to TypeFields: "+Name" adds a field ("+Name*" as the address),
// "-Name" removes it, "*Name" sets and "!Name" clears its address flag,
// "Old>New" renames it.

#include "fbConnection.h"
#include "modKnowledgeManager.h"
#include "modKnowledgeModule.h"
#include "testDatabase.h"

#include <QString>

#include <memory>

struct TKnowledgeFixture {
    explicit TKnowledgeFixture(TFbTestMode mode);
    ~TKnowledgeFixture();

    std::unique_ptr<TFbConnection> Connection;
    std::unique_ptr<TModuleKnowledgeManager> Module;
    std::unique_ptr<TKnowledgeManager> Manager;
    // Reads and saves of MakeType and MakeElement, so that they leave the
    // grids and the fields of Manager alone (the element is saved through
    // Manager, which keeps its number).
    std::unique_ptr<TModuleKnowledgeManager> HelperModule;
    std::unique_ptr<TKnowledgeManager> Helper;

    // A new type with these fields (and a description when asked); 0 when
    // the save failed.
    qint32 MakeType(const QString &name, const QString &fields, bool description = true);
    // Applies an edit to the manager's TypeFields; false for a step that
    // names no listed field.
    bool Edit(const QString &steps);
    // The fields of a type on the server in slot order, in the notation above.
    QString FieldsOf(qint32 typeId);
    // The name of a type on the server, empty when missing.
    QString TypeName(qint32 typeId);
    // An element of a type from its texts in slot order and its description
    // (the fields from the server); its number, 0 when the save failed.
    qint32 MakeElement(qint32 typeId, const QStringList &values, const QString &description = QString());
    // The first value of a select, -1 without a row.
    qint32 Scalar(const QString &sql);
    void Exec(const QString &sql);
};
