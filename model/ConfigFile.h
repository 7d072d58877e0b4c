#pragma once
// Configuration files (.klc): one comma-separated record per line, read into and written from a
// TKALD_config. Neither function touches the disk; callers load the lines and write them with
// WriteLinesToFile.

#include "model/FileStamp.h"
#include "model/ScannerConfig.h"
#include "platform/core/AnsiString.h"
#include "platform/core/StringList.h"

// Reads every line into the configuration, adding to what it holds. The record layout
// (FormatVariant) is decided from what the file holds. errorText is emptied first; it reports
// only an invalid FIPS code ("Invalid FIPS code : " and the code), the first one found.
void ReadConfigFile(TKALD_config& config, const TStringList& lines, AnsiString& errorText);

// The first record that every configuration file holds but these lines lack, or the empty
// text when they hold them all: "BarAntenna" too when the lines are of the extended layout
// (formatVariant 1), where it is the last record. A file without one was cut short, or is
// no configuration file.
AnsiString MissingConfigRecord(const TStringList& lines, int formatVariant);

// Replaces lines with the header comment and the records of the configuration in the layout
// of its FormatVariant. The header line is written whatever stamp.Enabled says. Never fails;
// errorText is set empty.
void WriteConfigFile(const TKALD_config& config, TStringList& lines, AnsiString& errorText,
                     const TFileStamp& stamp = {});
