#pragma once

namespace orvexcli {

struct Options;
class Output;

// Each returns the exit status (CliError.h) and reports through the output.
int runCheck(const Options& options, Output& output);
int runImport(const Options& options, Output& output);
int runConciliar(const Options& options, Output& output);
int runRegras(const Options& options, Output& output);
int runTaxas(const Options& options, Output& output);

} // namespace orvexcli
