#pragma once

#include "outgame/home/base_window.h"
#include "protocol/fwd.h"

namespace varnex {
class UiText;
}

namespace varnex::Main::Windows {

// The servers are under maintenance. It is opened directly, and its one way out signs in anew.
class MaintenanceDialog final : public BaseWindow<> {
 public:
  static void Describe(Schema<MaintenanceDialog>& schema);

 private:
  void OnWindowStart() override;

  Ref<UiButton> btnExit;
};

// The account is restricted or banned.
class Restricting final : public BaseWindowCallback<Common::VoidItem, Common::VoidItem> {
 public:
  static void Describe(Schema<Restricting>& schema);

 private:
  void BeforeOpen(const Common::VoidItem& none) override;

  Ref<UiText> txtBody;
};

// Asks the server for an inquiry code, and opens the data rescue form with it.
class DataRescueAgreementDialog final : public BaseWindow<> {
 public:
  static void Describe(Schema<DataRescueAgreementDialog>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen() override;
  void OpenDataRescueForm();
  void OfferAgain(packet::Result code);

  Ref<UiButton> btnTerms;
  Ref<UiButton> btnAgreement;
};

// The player's inquiry code, to copy or to take to the support page.
class TrackingNumber final : public BaseWindow<> {
 public:
  static void Describe(Schema<TrackingNumber>& schema);

 private:
  void OnWindowStart() override;
  void BeforeOpen() override;

  Ref<UiText> txtTrackingNo;
  Ref<UiButton> btnCopy;
  Ref<UiButton> btnMailTo;
};

}  // namespace varnex::Main::Windows
