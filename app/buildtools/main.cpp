// tapfit-buildtools: edit-time tools for preparing platform builds.
//   tapfit-buildtools android [--project DIR]   writes the services' lines into DIR's Android templates

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "buildtools/AndroidBuildCommand.h"

int main(int argc, char** argv) {
  CLI::App cli{"tapfit-buildtools: prepares the platform build templates"};
  cli.require_subcommand(1);
  std::string project = "assets";
  CLI::App* android = cli.add_subcommand(
      "android", "Insert every service's dependency lines and manifest entries into Plugins/Android/");
  android->add_option("--project", project, "The project data folder (default: assets)")->option_text("DIR");
  CLI11_PARSE(cli, argc, argv);
  return tapfit::AndroidBuildCommand::Run(project, std::cout, std::cerr);
}
