-- How camt and MT940 statements name an account (IBAN or another
-- identification), kept beside the host's register: an account without one
-- takes no such file.
create table if not exists orvex_fin.conta_corrente_identificacao (
    sequencial_conta_corrente integer primary key,
    identificacao             varchar(60) not null
);
