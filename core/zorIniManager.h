#pragma once
// The program's settings: the keys of config_main.inizor held in memory for
// the whole run, read at start and written back in groups.

#include "zorConstants.h"
#include "zorRemoteSupport.h"

#include <QString>
#include <QStringList>

enum class TBarStyle { Enhanced, Flat, Office2003, Standard, XP };
enum class TDockingStyle { DotNet, Office2003, Standard, XP };

// The values the settings window saves in one go.
struct TIniOptions {
    bool LOAD_CUSTOMERS = true;
    bool LOAD_PRODUCERS = true;
    bool LOAD_EVENTS = true;
    bool LOAD_USERS = true;
    bool DONT_LOAD_UNACTIVE_USERS = true;
    bool DONT_LOAD_ENDED_EVENTS = true;
    int LOAD_EVENT_DAY_START = 30;
    int LOAD_EVENT_DAY_STOP = 30;
    int VIEW_STYLE_FORMS = vsXP;
    bool UPDATE_FILE_ON_DISK = true;
    bool LOAD_CUST_LIKE_CONF = false;
    bool LOAD_PROD_LIKE_CONF = false;
    bool EVENT_REMINDS_ONLY_FOR_ADMIN = false;
    int LANGUAGE_IDX = 1;
};

class TIniManager {
public:
    explicit TIniManager(const QString &fileName);

    void SetDefaults();
    // Writes a new settings file holding every section and key with its
    // initial value; used when a workstation is set up. False when the file
    // exists already or cannot be written.
    static bool CreateInitialFile(const QString &fileName);
    // The outcome of reading the settings file.
    enum class TLoad {
        Loaded,     // read; missing sections and keys were added with their initial values (Repaired())
        Missing,    // there is no file: nothing read, nothing written
        Unreadable, // empty, cut short, not XML or not a settings document: nothing read, nothing written
    };
    // Reads every key. A section or key that is missing is added to the file
    // with its initial value and read as such (a key that is there but empty
    // reads as empty, 0 or false), so that a damaged file never switches the
    // connection mode behind the user's back.
    TLoad LoadSettings();
    // The sections (whole) and keys that the last load added.
    QStringList Repaired() const { return FRepaired; }
    // Keeps the unreadable file beside it as BackupFileName(), writes a new
    // file with the initial values and loads it; false when that fails.
    bool StartFromDefaults();
    static QString BackupFileName(const QString &fileName) { return fileName + QStringLiteral(".bak"); }
    // A limited-access user's run: LOAD_USERS is off in memory until the
    // program ends, while Options() and every save keep the stored value.
    void SwitchOffUsersForSession();
    bool SaveOptions(const TIniOptions &options);
    bool SaveDatabaseSettings(bool isLocal, const QString &host, const QString &paramsPath, const QString &alias);
    bool SaveLastLogin(const QString &login);
    // Writes the REMOTE_SUPPORT section (added when the file lacks it).
    bool SaveRemoteSupport(const TRemoteSupportSettings &settings);

    TIniOptions Options() const;
    TBarStyle GetBarStyle() const { return BarStyleOf(VIEW_STYLE_FORMS); }
    TDockingStyle GetDockingStyle() const { return DockingStyleOf(VIEW_STYLE_FORMS); }
    static TBarStyle BarStyleOf(int viewStyleCode);
    static TDockingStyle DockingStyleOf(int viewStyleCode);

    // The server user this workstation connects as and its password (kept
    // scrambled in the file). Settings that name no user are older ones,
    // written when workstations connected as the server's administrator:
    // SYSDBA.
    QString ServerUser() const;
    bool SaveServerUser(const QString &user);
    QString ServerPassword() const;
    bool SaveServerPassword(const QString &password);

    QString FileName;
    QString IP_HOST;
    QString ALIAS;
    bool DB_IS_LOCAL = true;
    QString DB_PARAMS_PATH;
    // Seconds a server may take to accept a connection and answer (DATABASE
    // section, optional key; missing or below 1: the default).
    static constexpr int DefaultConnectTimeout = 10;
    int CONNECT_TIMEOUT = DefaultConnectTimeout;
    bool LOAD_CUSTOMERS = true;
    bool LOAD_PRODUCERS = true;
    bool LOAD_EVENTS = true;
    bool LOAD_USERS = true;
    bool DONT_LOAD_UNACTIVE_USERS = true;
    bool DONT_LOAD_ENDED_EVENTS = true;
    int LOAD_EVENT_DAY_START = 30;
    int LOAD_EVENT_DAY_STOP = 30;
    int VIEW_STYLE_FORMS = vsXP;
    QString LAST_LOGIN;
    bool UPDATE_FILE_ON_DISK = true;
    // The largest file stored in the database, in MB (FILE_SETTINGS section,
    // optional key; missing or below 1: the default; sizes travel as 32-bit
    // values, so never above MaxFileSizeLimitMb).
    static constexpr int DefaultMaxFileSizeMb = 10;
    static constexpr int MaxFileSizeLimitMb = 2047;
    int MAX_FILE_SIZE_MB = DefaultMaxFileSizeMb;
    qint64 MaxFileSizeBytes() const { return qint64(MAX_FILE_SIZE_MB) * 1024 * 1024; }
    bool LOAD_CUST_LIKE_CONF = false;
    bool LOAD_PROD_LIKE_CONF = false;
    bool EVENT_REMINDS_ONLY_FOR_ADMIN = false;
    int LANGUAGE_IDX = 1;
    // The remote-support programs of the Help menu (REMOTE_SUPPORT section,
    // optional: an entry whose program key is missing gives the program of
    // the "tools" folder beside the program, or none).
    TRemoteSupportSettings RemoteSupport;

private:
    QString SERVER_PASSWORD; // scrambled text as stored
    QString SERVER_USER;     // empty: the file names none
    QStringList FRepaired;
    bool FStoredLoadUsers = true; // LOAD_USERS as the file holds it
    bool FUsersOffForSession = false;
};

// Section and key names of the settings file.
namespace zorIniKeys {
inline const QString DATABASE = QStringLiteral("DATABASE");
inline const QString LOADING_DATA = QStringLiteral("LOADING_DATA");
inline const QString LOGIN = QStringLiteral("LOGIN");
inline const QString VIEW_STYLE = QStringLiteral("VIEW_STYLE");
inline const QString FILE_SETTINGS = QStringLiteral("FILE_SETTINGS");
inline const QString LANGUAGE = QStringLiteral("LANGUAGE");
inline const QString REMOTE_SUPPORT = QStringLiteral("REMOTE_SUPPORT");
} // namespace zorIniKeys
