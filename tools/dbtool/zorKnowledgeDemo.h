#pragma once
// Demo data of the knowledge base: a few element types of a scale service
// firm (part suppliers with their addresses for the map, indicator error
// codes, test weights, check procedures) with their fields and elements,
// written through the knowledge procedures. For measuring, one more type
// (KnowledgeBenchTypeName) can get a given number of elements.

#include <QString>

#include <functional>

class TFbConnection;

struct TKnowledgeDemoSummary {
    int Types = 0;
    int Fields = 0; // the description fields included
    int Elements = 0;
    int Values = 0;
};

// The name of the type that benchElements fills.
QString KnowledgeBenchTypeName();

// Adds the demo types (a type whose name exists already is left out) and,
// with benchElements above 0, the measuring type with that many elements
// of five values and a description each. Commits every few thousand
// values; throws TFbError after rolling back the open batch.
TKnowledgeDemoSummary FillKnowledgeDemo(TFbConnection &connection, int benchElements = 0,
                                        const std::function<void(const QString &)> &progress = {});
