#include "services/ServicesTypes.h"

#include "core/GestorCabinas.h"
#include "platform/core/Reflect.h"
#include "services/AdsGestion.h"
#include "services/CustomAnalytics.h"
#include "services/InstanceADS.h"
#include "services/RateCode.h"

namespace umbravox {

void RegisterServicesTypes() {
    engine::DeclareComponent<InstanceADS>("InstanceADS")
        .Field("tipoVideo", &InstanceADS::tipoVideo)
        .Op("PideVideoInter", &InstanceADS::PideVideoInter)
        .Op("PideVideoRew", &InstanceADS::PideVideoRew);
    engine::DeclareComponent<AdsGestion>("AdsGestion")
        .Field("_gesCabinas", &AdsGestion::_gesCabinas)
        .Op("ShowPorDead", &AdsGestion::ShowPorDead)
        .Op("QuitoControl", &AdsGestion::QuitoControl)
        .Op("UpdateItems", &AdsGestion::UpdateItems);
    engine::DeclareComponent<RateCode>("RateCode").Op("Rateanos", &RateCode::Rateanos);
    engine::DeclareComponent<CustomAnalytics>("CustomAnalytics");
}

}  // namespace umbravox
