/*
 * Manages, over an administrator connection, the server user that the workstations connect as: it
 * checks names and passwords, creates, updates or drops the user with the Srp plugin, and grants
 * rights on the attached database. Every name passes through Normalized before it reaches SQL.
 * User statements take no parameters, so the checked name goes in double quotes and the password
 * goes in as a quoted literal. GrantProgramRights builds a single EXECUTE BLOCK from the system
 * catalogue, runs it as a script and then counts the resulting privileges. Each public call opens
 * and ends its own transaction, so the steps of CreateOrUpdate commit one by one.
 */
#include "zorWorkstationUser.h"

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "modDataBase.h"
#include "zorConstants.h"

#include <QRegularExpression>

namespace zorWorkstationUser {
namespace {

// Catalogue object type codes from zorFbObjectType; GrantBlock compares RDB$DEPENDENT_TYPE and
// RDB$DEPENDED_ON_TYPE with them, and GrantProgramRights compares RDB$USER_TYPE.
constexpr int DepRelation = zorFbObjectType::Relation;
constexpr int DepTrigger = zorFbObjectType::Trigger;
constexpr int DepProcedure = zorFbObjectType::Procedure;
constexpr int DepException = zorFbObjectType::Exception;
constexpr int DepSequence = zorFbObjectType::Sequence;
constexpr int DepFunction = zorFbObjectType::Function;

// Wraps text in single quotes and doubles each quote inside, so O'k becomes 'O''k'; used for the
// password, which a user statement cannot take as a parameter.
QString Literal(const QString &text)
{
    QString t = text;
    t.replace(u'\'', QLatin1String("''"));
    return u'\'' + t + u'\'';
}

// Every user-made object of a kind, by the name column of its table.
QString IsProgramObject(int type, const char *nameColumn)
{
    const QString name = QLatin1String(nameColumn);
    // nameColumn is pasted in as SQL text, a column reference and not a value. Objects with a
    // non-zero system flag are left out, and so are packaged procedures and functions.
    switch (type) {
    case DepRelation:
        return QStringLiteral("EXISTS (SELECT 1 FROM RDB$RELATIONS X WHERE X.RDB$RELATION_NAME = %1 "
                              "AND COALESCE(X.RDB$SYSTEM_FLAG, 0) = 0)")
            .arg(name);
    case DepTrigger:
        return QStringLiteral("EXISTS (SELECT 1 FROM RDB$TRIGGERS X WHERE X.RDB$TRIGGER_NAME = %1 "
                              "AND COALESCE(X.RDB$SYSTEM_FLAG, 0) = 0)")
            .arg(name);
    case DepProcedure:
        return QStringLiteral("EXISTS (SELECT 1 FROM RDB$PROCEDURES X WHERE X.RDB$PROCEDURE_NAME = %1 "
                              "AND X.RDB$PACKAGE_NAME IS NULL AND COALESCE(X.RDB$SYSTEM_FLAG, 0) = 0)")
            .arg(name);
    case DepException:
        return QStringLiteral("EXISTS (SELECT 1 FROM RDB$EXCEPTIONS X WHERE X.RDB$EXCEPTION_NAME = %1 "
                              "AND COALESCE(X.RDB$SYSTEM_FLAG, 0) = 0)")
            .arg(name);
    case DepSequence:
        return QStringLiteral("EXISTS (SELECT 1 FROM RDB$GENERATORS X WHERE X.RDB$GENERATOR_NAME = %1 "
                              "AND COALESCE(X.RDB$SYSTEM_FLAG, 0) = 0)")
            .arg(name);
    case DepFunction:
        return QStringLiteral("EXISTS (SELECT 1 FROM RDB$FUNCTIONS X WHERE X.RDB$FUNCTION_NAME = %1 "
                              "AND X.RDB$PACKAGE_NAME IS NULL AND COALESCE(X.RDB$SYSTEM_FLAG, 0) = 0)")
            .arg(name);
    // An unknown type gives FALSE, so its OR branch matches no row.
    default: return QStringLiteral("FALSE");
    }
}

// One statement run by the server: it reads the catalogue and grants, so
// that whatever the scripts define (now or after an update) is covered
// without a list kept by hand. Object names come from the catalogue and
// are quoted; the user's name was checked before.
QString GrantBlock(const QString &user)
{
    // The routine that receives a right must be a user trigger, procedure or function; dependency
    // rows of any other dependent type never match.
    const QString dependent = QStringLiteral("(D.RDB$DEPENDENT_TYPE = %1 AND %2) OR (D.RDB$DEPENDENT_TYPE = %3 AND %4) "
                                             "OR (D.RDB$DEPENDENT_TYPE = %5 AND %6)")
                                  .arg(DepTrigger)
                                  .arg(IsProgramObject(DepTrigger, "D.RDB$DEPENDENT_NAME"))
                                  .arg(DepProcedure)
                                  .arg(IsProgramObject(DepProcedure, "D.RDB$DEPENDENT_NAME"))
                                  .arg(DepFunction)
                                  .arg(IsProgramObject(DepFunction, "D.RDB$DEPENDENT_NAME"));
    // One OR term per kind of object whose right is granted; they are joined with OR as %8 of the
    // block.
    QStringList dependedOn;
    for (int type : {DepRelation, DepProcedure, DepException, DepSequence, DepFunction})
        dependedOn << QStringLiteral("(D.RDB$DEPENDED_ON_TYPE = %1 AND %2)")
                          .arg(type)
                          .arg(IsProgramObject(type, "D.RDB$DEPENDED_ON_NAME"));
    // SET TERM lets the script split on ^, so the semicolons inside belong to the block. Each
    // single-argument arg fills the lowest remaining placeholder at every place it occurs, so both
    // %3 become the procedure type. TRIM drops the padding of catalogue names, and the double
    // quotes keep their capitals exact. DISTINCT folds repeated dependency rows, so each grant
    // statement runs once. The ELSE branches give FUNCTION, because the filters leave only
    // functions there.
    return QStringLiteral(
               "SET TERM ^ ;\n"
               "EXECUTE BLOCK AS\n"
               "  DECLARE S VARCHAR(1000);\n"
               "BEGIN\n"
               "  FOR SELECT 'GRANT EXECUTE ON PROCEDURE \"' || TRIM(P.RDB$PROCEDURE_NAME) || '\" TO USER \"%1\"'\n"
               "      FROM RDB$PROCEDURES P\n"
               "      WHERE P.RDB$PACKAGE_NAME IS NULL AND COALESCE(P.RDB$SYSTEM_FLAG, 0) = 0\n"
               "      INTO :S\n"
               "  DO EXECUTE STATEMENT :S;\n"
               "  FOR SELECT DISTINCT\n"
               "      CASE D.RDB$DEPENDED_ON_TYPE\n"
               "        WHEN %2 THEN 'GRANT SELECT, INSERT, UPDATE, DELETE ON TABLE \"'\n"
               "        WHEN %3 THEN 'GRANT EXECUTE ON PROCEDURE \"'\n"
               "        WHEN %4 THEN 'GRANT USAGE ON EXCEPTION \"'\n"
               "        WHEN %5 THEN 'GRANT USAGE ON SEQUENCE \"'\n"
               "        ELSE 'GRANT EXECUTE ON FUNCTION \"' END\n"
               "      || TRIM(D.RDB$DEPENDED_ON_NAME) || '\" TO '\n"
               "      || CASE D.RDB$DEPENDENT_TYPE WHEN %6 THEN 'TRIGGER \"' WHEN %3 THEN 'PROCEDURE \"'\n"
               "         ELSE 'FUNCTION \"' END\n"
               "      || TRIM(D.RDB$DEPENDENT_NAME) || '\"'\n"
               "      FROM RDB$DEPENDENCIES D\n"
               "      WHERE (%7) AND (%8)\n"
               "      INTO :S\n"
               "  DO EXECUTE STATEMENT :S;\n"
               "END^\n"
               "SET TERM ; ^\n")
        .arg(user)
        .arg(DepRelation)
        .arg(DepProcedure)
        .arg(DepException)
        .arg(DepSequence)
        .arg(DepTrigger)
        .arg(dependent, dependedOn.join(QLatin1String(" OR ")));
}

} // namespace

// One letter and then up to 30 more gives at most 31 characters. The SYSDBA test uses Normalized,
// so "sysdba" is refused too.
bool IsValidName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,30}$"));
    return pattern.match(name).hasMatch() && Normalized(name) != QLatin1String("SYSDBA");
}

// Every lookup and statement here uses this form, so "ws_1" and "WS_1" name the same user.
QString Normalized(const QString &name)
{
    return name.toUpper();
}

// size counts UTF-16 units. Comparing with StripParamChars refuses any password that would lose a
// character in the connection values.
bool IsValidPassword(const QString &password)
{
    return !password.isEmpty() && password.size() <= 64 && TModuleDataBase::StripParamChars(password) == password;
}

// Only users of the Srp plugin count; the transaction only reads and is rolled back.
bool Exists(TFbConnection &admin, const QString &name)
{
    TFbTransaction tr(admin, QStringLiteral("TransWorkstationUser"), true);
    TFbQuery q(tr, QStringLiteral("SELECT COUNT(*) AS N FROM SEC$USERS "
                                  "WHERE SEC$USER_NAME = :NAME AND SEC$PLUGIN = 'Srp'"));
    q.ParamByName("NAME").SetString(Normalized(name));
    q.Open();
    // With no result row, the user counts as absent.
    const bool found = q.Next() && q.FieldByName("N").AsInt() > 0;
    q.Close();
    tr.Rollback();
    return found;
}

namespace {

// create chooses CREATE USER, otherwise ALTER USER; the change is committed at once.
void SetUser(TFbConnection &admin, bool create, const QString &name, const QString &password)
{
    // User statements take no parameters: the name is checked, the
    // password quoted.
    TFbTransaction tr(admin, QStringLiteral("TransWorkstationUser"));
    TFbQuery q(
        tr, QStringLiteral("%1 USER \"%2\" PASSWORD %3 USING PLUGIN Srp")
                .arg(create ? QStringLiteral("CREATE") : QStringLiteral("ALTER"), Normalized(name), Literal(password)));
    q.Execute();
    tr.Commit();
}

} // namespace

// When the user is missing, creating it is tried first. If that throws and the user now exists,
// control falls through to the update branch and the call returns false; otherwise the error is
// thrown again. The password of a user that already exists changes only with setIfExists.
bool CreateOrUpdate(TFbConnection &admin, const QString &name, const QString &password, bool setIfExists)
{
    if (!Exists(admin, name)) {
        try {
            SetUser(admin, true, name, password);
            return true;
        } catch (const TFbError &) {
            // Made meanwhile by another run for another database: it is
            // the same user.
            if (!Exists(admin, name))
                throw;
        }
    }
    if (setIfExists)
        SetUser(admin, false, name, password);
    return false;
}

// The count is not limited to what this call granted: it includes every right the user holds and
// every right held by any trigger, procedure or function.
int GrantProgramRights(TFbConnection &admin, const QString &name)
{
    // Run as a script: the block's own variables are no parameters.
    TFbScript(admin).Run(GrantBlock(Normalized(name)), QStringLiteral("grants"));
    TFbTransaction tr(admin, QStringLiteral("TransWorkstationUser"), true);
    TFbQuery q(tr, QStringLiteral("SELECT COUNT(*) AS N FROM RDB$USER_PRIVILEGES "
                                  "WHERE (RDB$USER = :NAME AND RDB$USER_TYPE = :USER_TYPE) "
                                  "OR RDB$USER_TYPE IN (:TRIGGER_TYPE, :PROCEDURE_TYPE, :FUNCTION_TYPE)"));
    q.ParamByName("NAME").SetString(Normalized(name));
    q.ParamByName("USER_TYPE").SetInt(zorFbObjectType::User);
    q.ParamByName("TRIGGER_TYPE").SetInt(DepTrigger);
    q.ParamByName("PROCEDURE_TYPE").SetInt(DepProcedure);
    q.ParamByName("FUNCTION_TYPE").SetInt(DepFunction);
    q.Open();
    // With no result row the count is 0.
    const int grants = q.Next() ? q.FieldByName("N").AsInt() : 0;
    q.Close();
    tr.Rollback();
    return grants;
}

// An absent user returns quietly; otherwise DROP USER runs in its own committed transaction.
void Drop(TFbConnection &admin, const QString &name)
{
    if (!Exists(admin, name))
        return;
    TFbTransaction tr(admin, QStringLiteral("TransWorkstationUser"));
    TFbQuery q(tr, QStringLiteral("DROP USER \"%1\" USING PLUGIN Srp").arg(Normalized(name)));
    q.Execute();
    tr.Commit();
}

} // namespace zorWorkstationUser
