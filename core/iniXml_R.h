#pragma once
// Reads and writes single values of an XML settings file:
//   <CONFIGURATION><SECTION><KEY>value</KEY></SECTION></CONFIGURATION>
// One object serves one file operation. A missing file is created empty;
// a lookup of a missing section latches the object so that every later read
// returns its empty value and every later write fails. Changes reach the
// disk on Save() or when the object is released. The file holds a server
// password: it is created, and every save leaves it, readable by its owner
// only (0600), whatever the umask.

#include <QDomDocument>
#include <QString>

class TIniXml {
public:
    explicit TIniXml(const QString &fileName);
    ~TIniXml();
    TIniXml(const TIniXml &) = delete;
    TIniXml &operator=(const TIniXml &) = delete;

    // False when the file could not be created or read, or is not a
    // settings document (not XML, empty, cut short, another root element).
    bool IsUsable() const { return FUsable; }
    bool IsLatched() const { return FLatched; }

    // Whether the section, or the key of an existing section, is there;
    // neither adds anything.
    bool HasSection(const QString &section) const;
    bool HasKey(const QString &section, const QString &key) const;
    // Adds an empty section when it is missing; false on an unusable file.
    bool AddSection(const QString &section);

    QString ReadString(const QString &section, const QString &key);
    int ReadInteger(const QString &section, const QString &key);
    bool ReadBool(const QString &section, const QString &key);

    bool WriteString(const QString &key, const QString &value, const QString &section);
    bool WriteInteger(const QString &key, int value, const QString &section);
    bool WriteBool(const QString &key, bool value, const QString &section);

    // Writes the document back when it changed; false when that failed.
    bool Save();
    // Forgets unsaved changes: nothing is written on release.
    void Discard() { FModified = false; }

    static const char *EmptyFileText();
    static constexpr const char *RootName = "CONFIGURATION";

private:
    QDomElement FindKeyNode(const QString &section, const QString &key);

    QString FFileName;
    QDomDocument FDoc;
    bool FUsable = false;
    bool FLatched = false;
    bool FModified = false;
};
