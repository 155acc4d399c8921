#pragma once
// The image lists of the customer and producer trees, drawn by the program
// itself: ImageListCustomers (36 icons: 1 is the scale, the others serve as
// customer type icons) and ImageListProducers (0 producer, 1 scale, 2 scale
// type).

#include "modCustomerTree.h"

#include <QIcon>
#include <QList>

class TCustomerImageList : public TTreeImages {
public:
    static constexpr int CustomerIconCount = 36;
    static constexpr int ProducerIconCount = 3;
    // The scale's picture in both lists; never a customer type's symbol.
    static constexpr int ScaleIcon = 1;

    static const TCustomerImageList &Customers();
    static const TCustomerImageList &Producers();
    // The list for a manager kind (0 customers, 1 producers).
    static const TCustomerImageList &ForKind(int kind);

    QVariant Image(int index) const override;
    int Count() const override { return int(FIcons.size()); }
    QIcon Icon(int index) const;

private:
    explicit TCustomerImageList(QList<QIcon> icons) : FIcons(std::move(icons)) {}
    QList<QIcon> FIcons;
};
