#pragma once
// The detail window of a customer type: its name and its symbol, one of the
// customer tree's pictures (all but the scale's).

#include "frmDictDetail.h"

class TCustomerManager;
class TDictSource;
class TSymbolPicker;
class QLabel;

class TFormCustomerTypeDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static const TDictKind &Kind();
    // The customer types of the customer manager. Rows carry Extra = {symbol index}.
    static std::shared_ptr<TDictSource> Source(TCustomerManager *manager);

    // A new type (id 0) starts with no symbol chosen.
    TFormCustomerTypeDetail(TCustomerManager *manager, QObject *receiver, qint32 id = 0,
                            const QString &name = QString(), int symbol = -1, QWidget *parent = nullptr);

    TSymbolPicker *ListSymbols() const { return FSymbols; }

protected:
    bool CheckExtraFields() override;
    QVariantList ExtraValues() const override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    TSymbolPicker *FSymbols = nullptr;
    QLabel *FSymbolsLabel = nullptr;
};
