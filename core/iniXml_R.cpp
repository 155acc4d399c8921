/*
 * Reads and writes settings held in an XML file as key elements inside section elements under the
 * root. The constructor creates a missing file as an owner-only empty document and then loads it.
 * Only a file that parses and has the expected root becomes usable; on any other, every method
 * quietly does nothing. Changes stay in memory until Save writes them, and the destructor calls
 * Save.
 */
#include "iniXml_R.h"

#include <QFile>
#include <QSaveFile>

namespace {
constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}

const char *TIniXml::EmptyFileText()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIGURATION>\n</CONFIGURATION>\n";
}

TIniXml::TIniXml(const QString &fileName) : FFileName(fileName.trimmed())
{
    if (FFileName.isEmpty())
        return;
    if (!QFile::exists(FFileName)) {
        QFile f(FFileName);
        // NewOnly fails if the file appears in the meantime; any failure here leaves the object
        // unusable.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly) || !f.setPermissions(OwnerOnly))
            return;
        const QByteArray empty(EmptyFileText());
        if (f.write(empty) != empty.size())
            return;
    }
    QFile f(FFileName);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // A file that is not XML, or not a settings document, stays untouched on
    // disk: saving an empty document over it would throw the user's settings
    // away.
    if (!FDoc.setContent(&f) || FDoc.documentElement().tagName() != QLatin1String(RootName))
        return;
    FUsable = true;
}

TIniXml::~TIniXml()
{
    Save();
}

bool TIniXml::Save()
{
    // Having nothing to write counts as success, so an unusable object returns true without
    // touching the disk.
    if (!FUsable || !FModified)
        return true;
    QSaveFile f(FFileName);
    // The new file replaces the old one: it gets the owner-only mode before
    // it is given the file's name.
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(OwnerOnly))
        return false;
    QByteArray text = FDoc.toByteArray(2);
    // QDomDocument writes only a declaration it read, so one is added when the loaded document had
    // none.
    if (!text.startsWith("<?xml"))
        text.prepend("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    if (f.write(text) != text.size() || !f.commit())
        return false;
    FModified = false;
    return true;
}

bool TIniXml::HasSection(const QString &section) const
{
    return FUsable && !FDoc.documentElement().firstChildElement(section).isNull();
}

bool TIniXml::HasKey(const QString &section, const QString &key) const
{
    if (!FUsable)
        return false;
    const QDomElement parent =
        section.isEmpty() ? FDoc.documentElement() : FDoc.documentElement().firstChildElement(section);
    return !parent.isNull() && !parent.firstChildElement(key).isNull();
}

bool TIniXml::AddSection(const QString &section)
{
    if (!FUsable)
        return false;
    if (HasSection(section))
        return true;
    FDoc.documentElement().appendChild(FDoc.createElement(section));
    FModified = true;
    return true;
}

QDomElement TIniXml::FindKeyNode(const QString &section, const QString &key)
{
    // Once a lookup meets a missing section, FLatched stays set and every later lookup returns a
    // null node. From then on reads give empty values and writes fail, even for sections that
    // exist.
    if (FLatched || !FUsable)
        return {};
    QDomElement parent = FDoc.documentElement();
    if (!section.isEmpty()) {
        parent = parent.firstChildElement(section);
        if (parent.isNull()) {
            FLatched = true;
            return {};
        }
    }
    QDomElement node = parent.firstChildElement(key);
    // A missing key is created empty, so even reading an absent key marks the document modified,
    // and the empty element is saved.
    if (node.isNull()) {
        node = FDoc.createElement(key);
        parent.appendChild(node);
        FModified = true;
    }
    return node;
}

QString TIniXml::ReadString(const QString &section, const QString &key)
{
    const QDomElement node = FindKeyNode(section, key);
    return node.isNull() ? QString() : node.text().trimmed();
}

int TIniXml::ReadInteger(const QString &section, const QString &key)
{
    bool ok = false;
    const int v = ReadString(section, key).toInt(&ok);
    // Text that is not a whole number reads as 0: "12" gives 12, while "abc" or an empty value
    // gives 0.
    return ok ? v : 0;
}

bool TIniXml::ReadBool(const QString &section, const QString &key)
{
    // Only positive numbers are true: "1" and "2" are true, while "0", "-1" and text are false.
    return ReadInteger(section, key) > 0;
}

bool TIniXml::WriteString(const QString &key, const QString &value, const QString &section)
{
    QDomElement node = FindKeyNode(section, key);
    if (node.isNull())
        return false;
    while (!node.firstChild().isNull())
        node.removeChild(node.firstChild());
    // An empty value leaves the element with no children, which reads back as an empty string.
    if (!value.isEmpty())
        node.appendChild(FDoc.createTextNode(value));
    FModified = true;
    return true;
}

bool TIniXml::WriteInteger(const QString &key, int value, const QString &section)
{
    return WriteString(key, QString::number(value), section);
}

bool TIniXml::WriteBool(const QString &key, bool value, const QString &section)
{
    return WriteString(key, value ? QStringLiteral("1") : QStringLiteral("0"), section);
}
