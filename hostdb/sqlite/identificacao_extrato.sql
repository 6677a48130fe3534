-- How camt and MT940 statements name the account (IBAN or another
-- identification): an account without one takes no such file.
alter table orvex_fin.conta_corrente add column identificacao_extrato varchar(60);
