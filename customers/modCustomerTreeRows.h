#pragma once
// The row readers of the customer and producer trees: one per procedure,
// each reading the rows of its procedure into tree entries. They run inside
// the caller's FbRun (a failed call throws TFbError).

#include "modCustomerTree.h"

#include <functional>
#include <optional>

class TFbTransaction;

namespace zorCustomerTreeRows {

// KL_PROD_POBIERZ_BY_TYP_01: the party rows of one party type, limited to
// the user's configured parties when byConfig. perRow runs once per row
// (the tree load keeps the window painted there); returning false stops.
void ReadParties(TFbTransaction &tr, qint32 partyType, bool byConfig, qint32 userId,
                 const std::function<bool(const TCustomerTree &)> &perRow);
// KL_PROD_POBIERZ_BY_ID_01: one party, nothing when no party has that id.
std::optional<TCustomerTree> ReadParty(TFbTransaction &tr, qint32 id);
// Whether the party is linked to the user (KL_PROD_WIDOCZNY_DLA_UZYTK).
bool IsPartyLinked(TFbTransaction &tr, qint32 partyId, qint32 userId);
// KLIENT_POBIERZ_WAGI_01: the scales of a customer.
void ReadCustomerScales(TFbTransaction &tr, const TCustomerTree &customer, TCustomerTreeRows &rows);
// PROD_POBIERZ_TYPY_WAG_01: the scale types of a producer.
void ReadProducerTypes(TFbTransaction &tr, qint32 producerId, TCustomerTreeRows &rows);
// PROD_POBIERZ_WAGI_BY_TYP_01: the scales of one type of a producer.
void ReadTypeScales(TFbTransaction &tr, const TCustomerTree &producer, const TScaleTypeTree &type,
                    TCustomerTreeRows &rows);
// WAGA_TYP_POBIERZ_BY_ID: one scale type and its producer's id.
std::optional<TScaleTypeTree> ReadScaleType(TFbTransaction &tr, qint32 typeId, qint32 &producerId);

} // namespace zorCustomerTreeRows
