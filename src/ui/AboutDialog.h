// Runs the About window modally.
#pragma once

class AboutDialog {
 public:
  AboutDialog();
  virtual ~AboutDialog() = default;
  AboutDialog(const AboutDialog&) = delete;
  AboutDialog& operator=(const AboutDialog&) = delete;
};
