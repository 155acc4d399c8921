// The reports of a scale: a verification, the installation, a service
// visit, the production order and the scale itself.

#include "modScaleManager.h"

const QString TScaleManager::LegalReportTemplate = QStringLiteral("ReportLegal.html");
const QString TScaleManager::AssemblyReportTemplate = QStringLiteral("ReportAssembly.html");
const QString TScaleManager::ServiceReportTemplate = QStringLiteral("ReportService.html");
const QString TScaleManager::ProductionReportTemplate = QStringLiteral("ReportProduction.html");
const QString TScaleManager::ScaleReportTemplate = QStringLiteral("ReportScale.html");
