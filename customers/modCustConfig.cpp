/*
 * Keeps each user's party configuration in memory and moves it to and from the database. Each
 * TUserCustConfig owns its parties in Assigned and Others, and Assign and Unassign move an object
 * between the two and mark it Changed. TUserCustConfigList shows the users as a one-column Qt list
 * model. The manager reads all users and their parties in one run on TransCustManager, and a save
 * sends only the parties marked Changed.
 */
#include "modCustConfig.h"

#include "fbQuery.h"
#include "fbTransaction.h"
#include "modCustomerManager.h"

#include <algorithm>

namespace {

// Moves the party's object from one list to the end of the other.
void Move(TCustConfig *cfg, TCustConfigList &from, TCustConfigList &to)
{
    const auto it = std::find_if(from.begin(), from.end(), [cfg](const auto &p) { return p.get() == cfg; });
    // A party that is not in the source list is ignored and stays unmarked, so assigning it twice
    // changes nothing.
    if (it == from.end())
        return;
    // The flag stays set even when the party moves back. A party moved from Others to Assigned and
    // back is still sent on save, with USUN 1.
    cfg->Changed = true;
    to.push_back(std::move(*it));
    from.erase(it);
}

} // namespace

QString TUserCustConfig::DisplayName() const
{
    return Surname + u' ' + FirstName;
}

void TUserCustConfig::Assign(TCustConfig *cfg)
{
    Move(cfg, Others, Assigned);
}

void TUserCustConfig::Unassign(TCustConfig *cfg)
{
    Move(cfg, Assigned, Others);
}

TUserCustConfigList::TUserCustConfigList(QObject *parent) : QAbstractListModel(parent) {}

TUserCustConfigList::~TUserCustConfigList() = default;

void TUserCustConfigList::Clear()
{
    beginResetModel();
    FUsers.clear();
    endResetModel();
}

void TUserCustConfigList::Append(std::unique_ptr<TUserCustConfig> user)
{
    const int row = Count();
    beginInsertRows(QModelIndex(), row, row);
    FUsers.push_back(std::move(user));
    endInsertRows();
}

TUserCustConfig *TUserCustConfigList::At(int row) const
{
    // A row out of range gives null rather than failing.
    return row >= 0 && row < Count() ? FUsers[size_t(row)].get() : nullptr;
}

void TUserCustConfigList::SetTitle(const QString &title)
{
    FTitle = title;
    // Tells views that the header of column 0 has changed.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 0);
}

int TUserCustConfigList::rowCount(const QModelIndex &parent) const
{
    // The list is flat: no index has children.
    return parent.isValid() ? 0 : Count();
}

QVariant TUserCustConfigList::data(const QModelIndex &index, int role) const
{
    const TUserCustConfig *user = index.isValid() ? At(index.row()) : nullptr;
    if (!user || role != Qt::DisplayRole)
        return {};
    return user->DisplayName();
}

QVariant TUserCustConfigList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
        return FTitle;
    return QAbstractListModel::headerData(section, orientation, role);
}

// The manager's operations on the configuration (TransCustManager).

bool TCustomerManager::LoadUserConfigs(TUserCustConfigList &users, bool forChances)
{
    users.Clear();
    TFbTransaction &tr = FModule->TransCustManager();
    const qint32 type = forChances ? zorPartyType::Chance : PartyType();
    return FbRunVoid(tr, [&] {
        TFbQuery u(tr, QStringLiteral("SELECT ID, IMIE, NAZWISKO FROM UZYTK_POBIERZ_LISTE_DLA_KONF"));
        TFbQuery p(tr, QStringLiteral("SELECT ID, NAZWA, INDEX_IKONY, ID_UZYTKOWNIK_KLIENT "
                                      "FROM KL_PROD_POBIERZ_DLA_UZYTK(:ID_UZYTKOWNIK, :TYP)"));
        // All users are read and that query is closed first. The party query is then reopened for
        // each user with new parameters.
        u.Open();
        std::vector<std::unique_ptr<TUserCustConfig>> read;
        while (u.Next()) {
            auto user = std::make_unique<TUserCustConfig>();
            user->UserId = u.Field(0).AsInt();
            user->FirstName = u.Field(1).AsString();
            user->Surname = u.Field(2).AsString();
            read.push_back(std::move(user));
        }
        u.Close();
        for (auto &user : read) {
            p.ParamByName("ID_UZYTKOWNIK").SetInt(user->UserId);
            p.ParamByName("TYP").SetInt(type);
            p.Open();
            while (p.Next()) {
                auto cfg = std::make_unique<TCustConfig>();
                cfg->Id = p.Field(0).AsInt();
                cfg->Name = p.Field(1).AsString();
                cfg->IconIndex = p.Field(2).AsInt();
                cfg->LinkId = p.Field(3).AsInt();
                (cfg->LinkId < 1 ? user->Others : user->Assigned).push_back(std::move(cfg));
            }
            p.Close();
            users.Append(std::move(user));
        }
    });
}

TOutcome TCustomerManager::SaveUserConfigs(const TUserCustConfigList &users)
{
    TFbTransaction &tr = FModule->TransCustManager();
    return FbRunOutcome(tr, [&] {
        TFbQuery q(tr, QStringLiteral("EXECUTE PROCEDURE UZYTK_DODAJ_KLIENTA_KONF(:ID_UZYTKOWNIK_KLIENT, "
                                      ":ID_UZYTKOWNIK, :ID_KLIENT, :USUN)"));
        // USUN is 0 for the Assigned side and 1 for Others, and only parties marked Changed are
        // sent.
        const auto send = [&](const TUserCustConfig &user, const TCustConfigList &list, int remove) {
            for (const auto &cfg : list) {
                if (!cfg->Changed)
                    continue;
                q.ParamByName("ID_UZYTKOWNIK_KLIENT").SetInt(cfg->LinkId);
                q.ParamByName("ID_UZYTKOWNIK").SetInt(user.UserId);
                q.ParamByName("ID_KLIENT").SetInt(cfg->Id);
                q.ParamByName("USUN").SetInt(remove);
                q.Execute();
            }
        };
        for (int row = 0; row < users.Count(); ++row) {
            const TUserCustConfig &user = *users.At(row);
            send(user, user.Assigned, 0);
            send(user, user.Others, 1);
        }
        // The Changed flags are not reset here.
        return TOutcome::Success();
    });
}
