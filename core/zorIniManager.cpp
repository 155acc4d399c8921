/*
 * Keeps the program's settings in memory and in an XML settings file, opening the file through a
 * TIniXml for each operation. LoadSettings first fills in any missing section or key with its
 * initial value, saves those repairs when it can, and then copies the values into the public
 * fields. Each Save method writes one group of keys and saves the file, and it changes the fields
 * only after the save has succeeded. A session-only switch can turn user loading off without
 * touching the file, while FStoredLoadUsers keeps the stored value for Options and SaveOptions.
 * StartFromDefaults moves a damaged file aside and builds a fresh one.
 */
#include "zorIniManager.h"

#include "iniXml_R.h"
#include "zorEncryptStr.h"

#include <QFile>
#include <QList>

using namespace zorIniKeys;

// The fields hold their defaults until LoadSettings reads the file.
TIniManager::TIniManager(const QString &fileName) : FileName(fileName)
{
    SetDefaults();
}

// The option fields come from a default-built TIniOptions, the same source InitialValues writes
// into a new file, so they match what a fresh file holds.
void TIniManager::SetDefaults()
{
    IP_HOST.clear();
    ALIAS.clear();
    DB_IS_LOCAL = true;
    DB_PARAMS_PATH.clear();
    CONNECT_TIMEOUT = DefaultConnectTimeout;
    MAX_FILE_SIZE_MB = DefaultMaxFileSizeMb;
    SERVER_PASSWORD.clear();
    SERVER_USER.clear();
    const TIniOptions o;
    LOAD_CUSTOMERS = o.LOAD_CUSTOMERS;
    LOAD_PRODUCERS = o.LOAD_PRODUCERS;
    LOAD_EVENTS = o.LOAD_EVENTS;
    LOAD_USERS = o.LOAD_USERS;
    DONT_LOAD_UNACTIVE_USERS = o.DONT_LOAD_UNACTIVE_USERS;
    DONT_LOAD_ENDED_EVENTS = o.DONT_LOAD_ENDED_EVENTS;
    LOAD_EVENT_DAY_START = o.LOAD_EVENT_DAY_START;
    LOAD_EVENT_DAY_STOP = o.LOAD_EVENT_DAY_STOP;
    VIEW_STYLE_FORMS = o.VIEW_STYLE_FORMS;
    LAST_LOGIN.clear();
    UPDATE_FILE_ON_DISK = o.UPDATE_FILE_ON_DISK;
    LOAD_CUST_LIKE_CONF = o.LOAD_CUST_LIKE_CONF;
    LOAD_PROD_LIKE_CONF = o.LOAD_PROD_LIKE_CONF;
    EVENT_REMINDS_ONLY_FOR_ADMIN = o.EVENT_REMINDS_ONLY_FOR_ADMIN;
    LANGUAGE_IDX = o.LANGUAGE_IDX;
    RemoteSupport.TeamViewer = zorRemoteSupport::DefaultEntry(TRemoteSupportKind::TeamViewer);
    RemoteSupport.AnyDesk = zorRemoteSupport::DefaultEntry(TRemoteSupportKind::AnyDesk);
}

namespace {

// Read and write for the owner only, because the file can hold the scrambled server password.
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

struct TInitialValue {
    QString Section;
    QString Key;
    QString Text;
};

// Every key of the file with its initial value, in the file's order.
QList<TInitialValue> InitialValues()
{
    // Booleans are stored as 1 or 0, and numbers as their decimal text.
    const TIniOptions o;
    const auto flag = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    return {
        {DATABASE, QStringLiteral("DB_IS_LOCAL"), flag(true)},
        {DATABASE, QStringLiteral("IP_HOST"), QString()},
        {DATABASE, QStringLiteral("ALIAS"), QString()},
        {DATABASE, QStringLiteral("DB_PARAMS_PATH"), QString()},
        {LOADING_DATA, QStringLiteral("LOAD_CUSTOMERS"), flag(o.LOAD_CUSTOMERS)},
        {LOADING_DATA, QStringLiteral("LOAD_PRODUCERS"), flag(o.LOAD_PRODUCERS)},
        {LOADING_DATA, QStringLiteral("LOAD_EVENTS"), flag(o.LOAD_EVENTS)},
        {LOADING_DATA, QStringLiteral("LOAD_USERS"), flag(o.LOAD_USERS)},
        {LOADING_DATA, QStringLiteral("DONT_LOAD_UNACTIVE_USERS"), flag(o.DONT_LOAD_UNACTIVE_USERS)},
        {LOADING_DATA, QStringLiteral("DONT_LOAD_ENDED_EVENTS"), flag(o.DONT_LOAD_ENDED_EVENTS)},
        {LOADING_DATA, QStringLiteral("LOAD_EVENT_DAY_START"), QString::number(o.LOAD_EVENT_DAY_START)},
        {LOADING_DATA, QStringLiteral("LOAD_EVENT_DAY_STOP"), QString::number(o.LOAD_EVENT_DAY_STOP)},
        {LOADING_DATA, QStringLiteral("LOAD_CUST_LIKE_CONF"), flag(o.LOAD_CUST_LIKE_CONF)},
        {LOADING_DATA, QStringLiteral("LOAD_PROD_LIKE_CONF"), flag(o.LOAD_PROD_LIKE_CONF)},
        {LOADING_DATA, QStringLiteral("EVENT_REMINDS_ONLY_FOR_ADMIN"), flag(o.EVENT_REMINDS_ONLY_FOR_ADMIN)},
        {LOGIN, QStringLiteral("LAST_LOGIN"), QString()},
        {VIEW_STYLE, QStringLiteral("VIEW_STYLE_FORMS"), QString::number(o.VIEW_STYLE_FORMS)},
        {FILE_SETTINGS, QStringLiteral("UPDATE_FILE_ON_DISK"), flag(o.UPDATE_FILE_ON_DISK)},
        {LANGUAGE, QStringLiteral("LANGUAGE_IDX"), QString::number(o.LANGUAGE_IDX)},
    };
}

// Adds every missing section and key with its initial value; added
// receives the names of whole sections and of single keys added.
bool AddMissing(TIniXml &ini, QStringList *added)
{
    // A missing section is added and its name recorded. The section then exists for its later
    // keys, so those keys are written without being recorded one by one. A key missing from an
    // existing section is recorded under its own name. For example, a file without LOGIN gives
    // {LOGIN}, and a LANGUAGE section without LANGUAGE_IDX gives {LANGUAGE_IDX}.
    bool ok = true;
    for (const TInitialValue &v : InitialValues()) {
        if (!ini.HasSection(v.Section)) {
            // Failures are gathered rather than stopping the loop, so every other section and key
            // is still tried.
            ok = ini.AddSection(v.Section) && ok;
            if (added)
                added->append(v.Section);
        } else if (ini.HasKey(v.Section, v.Key)) {
            continue;
        } else if (added && !added->contains(v.Section)) {
            added->append(v.Key);
        }
        ok = ini.WriteString(v.Key, v.Text, v.Section) && ok;
    }
    return ok;
}

// The keys of one remote-support entry: TEAMVIEWER_PROGRAM and so on.
QString RemoteKey(TRemoteSupportKind kind, const char *what)
{
    return (kind == TRemoteSupportKind::TeamViewer ? QStringLiteral("TEAMVIEWER_") : QStringLiteral("ANYDESK_"))
           + QLatin1String(what);
}

// An entry whose program key is missing is the default one; a key that is
// there, even empty, is the user's choice.
TRemoteSupportEntry ReadRemoteEntry(TIniXml &ini, TRemoteSupportKind kind)
{
    if (!ini.HasSection(REMOTE_SUPPORT) || !ini.HasKey(REMOTE_SUPPORT, RemoteKey(kind, "PROGRAM")))
        return zorRemoteSupport::DefaultEntry(kind);
    // When their keys are absent, the arguments and the caption keep what a default-built entry
    // holds.
    TRemoteSupportEntry entry;
    entry.Program = ini.ReadString(REMOTE_SUPPORT, RemoteKey(kind, "PROGRAM"));
    if (ini.HasKey(REMOTE_SUPPORT, RemoteKey(kind, "ARGUMENTS")))
        entry.Arguments =
            zorRemoteSupport::ArgumentsFromText(ini.ReadString(REMOTE_SUPPORT, RemoteKey(kind, "ARGUMENTS")));
    if (ini.HasKey(REMOTE_SUPPORT, RemoteKey(kind, "CAPTION")))
        entry.Caption = ini.ReadString(REMOTE_SUPPORT, RemoteKey(kind, "CAPTION"));
    return entry;
}

bool WriteRemoteEntry(TIniXml &ini, TRemoteSupportKind kind, const TRemoteSupportEntry &entry)
{
    // All three keys are written, so after a save the program key exists and a later read takes
    // the entry as the user's choice, even when it is empty.
    return ini.WriteString(RemoteKey(kind, "PROGRAM"), entry.Program, REMOTE_SUPPORT)
           && ini.WriteString(RemoteKey(kind, "ARGUMENTS"), zorRemoteSupport::ArgumentsToText(entry.Arguments),
                              REMOTE_SUPPORT)
           && ini.WriteString(RemoteKey(kind, "CAPTION"), entry.Caption, REMOTE_SUPPORT);
}

} // namespace

bool TIniManager::CreateInitialFile(const QString &fileName)
{
    // Never overwrites: an existing file gives false.
    if (QFile::exists(fileName))
        return false;
    {
        QFile f(fileName);
        // NewOnly makes the open fail if a file has appeared since the check above, so that file
        // is never truncated.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly) || !f.setPermissions(OwnerOnly))
            return false;
        const QByteArray root(TIniXml::EmptyFileText());
        if (f.write(root) != root.size())
            return false;
    }
    // The inner scope has already closed the file with its empty root, so TIniXml reads it from
    // disk, adds every key and saves.
    TIniXml ini(fileName);
    return ini.IsUsable() && AddMissing(ini, nullptr) && ini.Save();
}

TIniManager::TLoad TIniManager::LoadSettings()
{
    // Repairs recorded by an earlier load do not carry over.
    FRepaired.clear();
    if (!QFile::exists(FileName))
        return TLoad::Missing;
    TIniXml ini(FileName);
    if (!ini.IsUsable())
        return TLoad::Unreadable;
    // A file that cannot take the additions is still read, with the
    // initial values for what it lacks.
    AddMissing(ini, &FRepaired);
    // The file is rewritten only when something was added.
    if (!FRepaired.isEmpty() && !ini.Save())
        ini.Discard();
    // Every key read from here to LANGUAGE_IDX was ensured by AddMissing above.
    IP_HOST = ini.ReadString(DATABASE, QStringLiteral("IP_HOST"));
    ALIAS = ini.ReadString(DATABASE, QStringLiteral("ALIAS"));
    DB_IS_LOCAL = ini.ReadBool(DATABASE, QStringLiteral("DB_IS_LOCAL"));
    DB_PARAMS_PATH = ini.ReadString(DATABASE, QStringLiteral("DB_PARAMS_PATH"));
    LOAD_CUSTOMERS = ini.ReadBool(LOADING_DATA, QStringLiteral("LOAD_CUSTOMERS"));
    LOAD_PRODUCERS = ini.ReadBool(LOADING_DATA, QStringLiteral("LOAD_PRODUCERS"));
    LOAD_EVENTS = ini.ReadBool(LOADING_DATA, QStringLiteral("LOAD_EVENTS"));
    LOAD_USERS = ini.ReadBool(LOADING_DATA, QStringLiteral("LOAD_USERS"));
    DONT_LOAD_UNACTIVE_USERS = ini.ReadBool(LOADING_DATA, QStringLiteral("DONT_LOAD_UNACTIVE_USERS"));
    DONT_LOAD_ENDED_EVENTS = ini.ReadBool(LOADING_DATA, QStringLiteral("DONT_LOAD_ENDED_EVENTS"));
    LOAD_EVENT_DAY_START = ini.ReadInteger(LOADING_DATA, QStringLiteral("LOAD_EVENT_DAY_START"));
    LOAD_EVENT_DAY_STOP = ini.ReadInteger(LOADING_DATA, QStringLiteral("LOAD_EVENT_DAY_STOP"));
    VIEW_STYLE_FORMS = ini.ReadInteger(VIEW_STYLE, QStringLiteral("VIEW_STYLE_FORMS"));
    LAST_LOGIN = ini.ReadString(LOGIN, QStringLiteral("LAST_LOGIN"));
    UPDATE_FILE_ON_DISK = ini.ReadBool(FILE_SETTINGS, QStringLiteral("UPDATE_FILE_ON_DISK"));
    LOAD_CUST_LIKE_CONF = ini.ReadBool(LOADING_DATA, QStringLiteral("LOAD_CUST_LIKE_CONF"));
    LOAD_PROD_LIKE_CONF = ini.ReadBool(LOADING_DATA, QStringLiteral("LOAD_PROD_LIKE_CONF"));
    EVENT_REMINDS_ONLY_FOR_ADMIN = ini.ReadBool(LOADING_DATA, QStringLiteral("EVENT_REMINDS_ONLY_FOR_ADMIN"));
    LANGUAGE_IDX = ini.ReadInteger(LANGUAGE, QStringLiteral("LANGUAGE_IDX"));
    // Written only when set: its absence adds nothing to the file.
    SERVER_PASSWORD = ini.HasKey(DATABASE, QStringLiteral("SERVER_PASSWORD"))
                          ? ini.ReadString(DATABASE, QStringLiteral("SERVER_PASSWORD"))
                          : QString();
    // The user name is trimmed as it is read, just as SaveServerUser trims it when writing.
    SERVER_USER = ini.HasKey(DATABASE, QStringLiteral("SERVER_USER"))
                      ? ini.ReadString(DATABASE, QStringLiteral("SERVER_USER")).trimmed()
                      : QString();
    // Optional as well: without it (or with a value below 1) the default.
    CONNECT_TIMEOUT = ini.HasKey(DATABASE, QStringLiteral("CONNECT_TIMEOUT"))
                          ? ini.ReadInteger(DATABASE, QStringLiteral("CONNECT_TIMEOUT"))
                          : 0;
    if (CONNECT_TIMEOUT < 1)
        CONNECT_TIMEOUT = DefaultConnectTimeout;
    MAX_FILE_SIZE_MB = ini.HasKey(FILE_SETTINGS, QStringLiteral("MAX_FILE_SIZE_MB"))
                           ? ini.ReadInteger(FILE_SETTINGS, QStringLiteral("MAX_FILE_SIZE_MB"))
                           : 0;
    if (MAX_FILE_SIZE_MB < 1)
        MAX_FILE_SIZE_MB = DefaultMaxFileSizeMb;
    // The cap comes after the default, so a stored value above MaxFileSizeLimitMb becomes the
    // limit and a stored 0 becomes the default.
    MAX_FILE_SIZE_MB = qMin(MAX_FILE_SIZE_MB, int(MaxFileSizeLimitMb));
    RemoteSupport.TeamViewer = ReadRemoteEntry(ini, TRemoteSupportKind::TeamViewer);
    RemoteSupport.AnyDesk = ReadRemoteEntry(ini, TRemoteSupportKind::AnyDesk);
    // FStoredLoadUsers keeps the file's value, while a session switch made before this load still
    // overrides the field.
    FStoredLoadUsers = LOAD_USERS;
    if (FUsersOffForSession)
        LOAD_USERS = false;
    return TLoad::Loaded;
}

bool TIniManager::StartFromDefaults()
{
    // Any previous backup is removed first, because QFile::rename does not replace an existing
    // file. When there is no settings file, only the new one is created.
    const QString backup = BackupFileName(FileName);
    if (QFile::exists(FileName)) {
        if (QFile::exists(backup) && !QFile::remove(backup))
            return false;
        if (!QFile::rename(FileName, backup))
            return false;
        // The damaged file may still hold the server password.
        QFile::setPermissions(backup, OwnerOnly);
    }
    // CreateInitialFile refuses an existing file, which is why the old one had to be moved away
    // first.
    if (!CreateInitialFile(FileName))
        return false;
    // The fields are reset before the new file is read, and the result is true only when that
    // fresh file loads.
    SetDefaults();
    return LoadSettings() == TLoad::Loaded;
}

void TIniManager::SwitchOffUsersForSession()
{
    // Only the first switch records the value; a second call would otherwise record the false that
    // this method sets.
    if (!FUsersOffForSession)
        FStoredLoadUsers = LOAD_USERS;
    FUsersOffForSession = true;
    LOAD_USERS = false;
}

bool TIniManager::SaveOptions(const TIniOptions &o)
{
    if (!QFile::exists(FileName))
        return false;
    TIniXml ini(FileName);
    // All the writes form one chain, and the first failure skips the rest.
    const bool ok =
        ini.IsUsable() && ini.WriteBool(QStringLiteral("LOAD_CUSTOMERS"), o.LOAD_CUSTOMERS, LOADING_DATA)
        && ini.WriteBool(QStringLiteral("LOAD_PRODUCERS"), o.LOAD_PRODUCERS, LOADING_DATA)
        && ini.WriteBool(QStringLiteral("LOAD_EVENTS"), o.LOAD_EVENTS, LOADING_DATA)
        && ini.WriteBool(QStringLiteral("LOAD_USERS"), o.LOAD_USERS, LOADING_DATA)
        && ini.WriteBool(QStringLiteral("DONT_LOAD_UNACTIVE_USERS"), o.DONT_LOAD_UNACTIVE_USERS, LOADING_DATA)
        && ini.WriteBool(QStringLiteral("DONT_LOAD_ENDED_EVENTS"), o.DONT_LOAD_ENDED_EVENTS, LOADING_DATA)
        && ini.WriteInteger(QStringLiteral("LOAD_EVENT_DAY_START"), o.LOAD_EVENT_DAY_START, LOADING_DATA)
        && ini.WriteInteger(QStringLiteral("LOAD_EVENT_DAY_STOP"), o.LOAD_EVENT_DAY_STOP, LOADING_DATA)
        && ini.WriteBool(QStringLiteral("LOAD_CUST_LIKE_CONF"), o.LOAD_CUST_LIKE_CONF, LOADING_DATA)
        && ini.WriteBool(QStringLiteral("LOAD_PROD_LIKE_CONF"), o.LOAD_PROD_LIKE_CONF, LOADING_DATA)
        && ini.WriteBool(QStringLiteral("EVENT_REMINDS_ONLY_FOR_ADMIN"), o.EVENT_REMINDS_ONLY_FOR_ADMIN, LOADING_DATA)
        && ini.WriteInteger(QStringLiteral("VIEW_STYLE_FORMS"), o.VIEW_STYLE_FORMS, VIEW_STYLE)
        && ini.WriteBool(QStringLiteral("UPDATE_FILE_ON_DISK"), o.UPDATE_FILE_ON_DISK, FILE_SETTINGS)
        && ini.WriteInteger(QStringLiteral("LANGUAGE_IDX"), o.LANGUAGE_IDX, LANGUAGE);
    // A partly written group is never stored: all or nothing.
    if (!ok || !ini.Save()) {
        ini.Discard();
        return false;
    }
    // The fields change only after a successful save, so memory and file hold the same values.
    LOAD_CUSTOMERS = o.LOAD_CUSTOMERS;
    LOAD_PRODUCERS = o.LOAD_PRODUCERS;
    LOAD_EVENTS = o.LOAD_EVENTS;
    FStoredLoadUsers = o.LOAD_USERS;
    // The stored value is kept even while the session switch holds user loading off.
    LOAD_USERS = FUsersOffForSession ? false : o.LOAD_USERS;
    DONT_LOAD_UNACTIVE_USERS = o.DONT_LOAD_UNACTIVE_USERS;
    DONT_LOAD_ENDED_EVENTS = o.DONT_LOAD_ENDED_EVENTS;
    LOAD_EVENT_DAY_START = o.LOAD_EVENT_DAY_START;
    LOAD_EVENT_DAY_STOP = o.LOAD_EVENT_DAY_STOP;
    LOAD_CUST_LIKE_CONF = o.LOAD_CUST_LIKE_CONF;
    LOAD_PROD_LIKE_CONF = o.LOAD_PROD_LIKE_CONF;
    EVENT_REMINDS_ONLY_FOR_ADMIN = o.EVENT_REMINDS_ONLY_FOR_ADMIN;
    VIEW_STYLE_FORMS = o.VIEW_STYLE_FORMS;
    UPDATE_FILE_ON_DISK = o.UPDATE_FILE_ON_DISK;
    LANGUAGE_IDX = o.LANGUAGE_IDX;
    return true;
}

bool TIniManager::SaveDatabaseSettings(bool isLocal, const QString &host, const QString &paramsPath,
                                       const QString &alias)
{
    if (!QFile::exists(FileName))
        return false;
    TIniXml ini(FileName);
    // Nothing in memory changes unless the file was saved.
    const bool ok = ini.IsUsable() && ini.WriteBool(QStringLiteral("DB_IS_LOCAL"), isLocal, DATABASE)
                    && ini.WriteString(QStringLiteral("IP_HOST"), host, DATABASE)
                    && ini.WriteString(QStringLiteral("ALIAS"), alias, DATABASE)
                    && ini.WriteString(QStringLiteral("DB_PARAMS_PATH"), paramsPath, DATABASE);
    if (!ok || !ini.Save()) {
        ini.Discard();
        return false;
    }
    DB_IS_LOCAL = isLocal;
    IP_HOST = host;
    ALIAS = alias;
    DB_PARAMS_PATH = paramsPath;
    return true;
}

bool TIniManager::SaveLastLogin(const QString &login)
{
    if (!QFile::exists(FileName))
        return false;
    TIniXml ini(FileName);
    // A failed write or save leaves the previous login in memory.
    if (!ini.IsUsable() || !ini.WriteString(QStringLiteral("LAST_LOGIN"), login, LOGIN) || !ini.Save()) {
        ini.Discard();
        return false;
    }
    LAST_LOGIN = login;
    return true;
}

bool TIniManager::SaveRemoteSupport(const TRemoteSupportSettings &settings)
{
    if (!QFile::exists(FileName))
        return false;
    TIniXml ini(FileName);
    // InitialValues never creates this section, so it is added here before the entries are
    // written.
    const bool ok = ini.IsUsable() && ini.AddSection(REMOTE_SUPPORT)
                    && WriteRemoteEntry(ini, TRemoteSupportKind::TeamViewer, settings.TeamViewer)
                    && WriteRemoteEntry(ini, TRemoteSupportKind::AnyDesk, settings.AnyDesk);
    if (!ok || !ini.Save()) {
        ini.Discard();
        return false;
    }
    // Both entries are replaced together.
    RemoteSupport = settings;
    return true;
}

QString TIniManager::ServerUser() const
{
    // An empty or missing user falls back to SYSDBA.
    return SERVER_USER.isEmpty() ? QStringLiteral("SYSDBA") : SERVER_USER;
}

bool TIniManager::SaveServerUser(const QString &user)
{
    if (!QFile::exists(FileName))
        return false;
    TIniXml ini(FileName);
    // The name is trimmed both in the file and in memory.
    if (!ini.IsUsable() || !ini.WriteString(QStringLiteral("SERVER_USER"), user.trimmed(), DATABASE) || !ini.Save()) {
        ini.Discard();
        return false;
    }
    SERVER_USER = user.trimmed();
    return true;
}

QString TIniManager::ServerPassword() const
{
    // The field holds the scrambled text as stored, and it is unscrambled with the params-file key
    // on each call.
    return zorEncryptStr::DecryptStr(SERVER_PASSWORD, zorEncryptStr::KeyParamsFile);
}

bool TIniManager::SaveServerPassword(const QString &password)
{
    if (!QFile::exists(FileName))
        return false;
    // Scrambled before the file is opened; on success the field holds the same scrambled text that
    // the file received.
    const QString stored = zorEncryptStr::EncryptStr(password, zorEncryptStr::KeyParamsFile);
    TIniXml ini(FileName);
    if (!ini.IsUsable() || !ini.WriteString(QStringLiteral("SERVER_PASSWORD"), stored, DATABASE) || !ini.Save()) {
        ini.Discard();
        return false;
    }
    SERVER_PASSWORD = stored;
    return true;
}

TIniOptions TIniManager::Options() const
{
    TIniOptions o;
    o.LOAD_CUSTOMERS = LOAD_CUSTOMERS;
    o.LOAD_PRODUCERS = LOAD_PRODUCERS;
    o.LOAD_EVENTS = LOAD_EVENTS;
    // A session-only switch never reaches the file.
    o.LOAD_USERS = FUsersOffForSession ? FStoredLoadUsers : LOAD_USERS;
    o.DONT_LOAD_UNACTIVE_USERS = DONT_LOAD_UNACTIVE_USERS;
    o.DONT_LOAD_ENDED_EVENTS = DONT_LOAD_ENDED_EVENTS;
    o.LOAD_EVENT_DAY_START = LOAD_EVENT_DAY_START;
    o.LOAD_EVENT_DAY_STOP = LOAD_EVENT_DAY_STOP;
    o.VIEW_STYLE_FORMS = VIEW_STYLE_FORMS;
    o.UPDATE_FILE_ON_DISK = UPDATE_FILE_ON_DISK;
    o.LOAD_CUST_LIKE_CONF = LOAD_CUST_LIKE_CONF;
    o.LOAD_PROD_LIKE_CONF = LOAD_PROD_LIKE_CONF;
    o.EVENT_REMINDS_ONLY_FOR_ADMIN = EVENT_REMINDS_ONLY_FOR_ADMIN;
    o.LANGUAGE_IDX = LANGUAGE_IDX;
    return o;
}

TBarStyle TIniManager::BarStyleOf(int code)
{
    // Any code other than the four listed, including a damaged value, gives the XP style.
    switch (code) {
    case vsEnhanced: return TBarStyle::Enhanced;
    case vsFlat: return TBarStyle::Flat;
    case vsOffice: return TBarStyle::Office2003;
    case vsStandard: return TBarStyle::Standard;
    default: return TBarStyle::XP;
    }
}

TDockingStyle TIniManager::DockingStyleOf(int code)
{
    // Enhanced and Flat share the DotNet docking style, and unknown codes fall back to XP.
    switch (code) {
    case vsEnhanced:
    case vsFlat: return TDockingStyle::DotNet;
    case vsOffice: return TDockingStyle::Office2003;
    case vsStandard: return TDockingStyle::Standard;
    default: return TDockingStyle::XP;
    }
}
