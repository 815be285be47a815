#pragma once
// What core tells the features that stand on it. Core never includes a
// feature; a feature subscribes at start-up and core raises the notice at the
// point where it happens. Subscribers run in the order they subscribed.

#include <functional>

namespace core {

enum class Notice {
    // BuildHouse has laid down the cells, merges and fixed texts of a new house
    // in the interface language; its fonts are due.
    HouseLaidOut,
    // The open house was replaced (a document read from a file, a template, the
    // random example): whatever addressed the cells or the file of the old
    // house no longer holds.
    DocumentReplaced,
    // File > New (or its toolbar button) starts the choice of a new document.
    NewDocumentChosen,
    // The open document now has another file (Save as).
    DocumentPathChanged,
    // Save or Save as has written the document's file.
    DocumentSaved,
    // A recomputation has written every derived value and both charts.
    DerivedValuesWritten,
};

void Subscribe(Notice notice, std::function<void()> subscriber);
void Notify(Notice notice);
// Forgets every subscriber (between tests).
void ClearSubscriptionsForTesting();

} // namespace core
