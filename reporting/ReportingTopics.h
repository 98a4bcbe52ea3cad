#pragma once
// The help topics of the summaries and of the takings chart.
#include "common/HelpTopics.h"

// "Riepiloghi ricevute emesse.": the monthly, quarterly and yearly summaries share it.
HelpTopic summariesHelpTopic();
// "Grafici statistici incassi mensili."
HelpTopic chartHelpTopic();
